#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "form.h"

namespace platform {

// The loaded windows: at most one of each class, created and loaded on first
// use and reached by class name. Each window class F names itself with
// `static constexpr const char* kName`.
class Forms {
 public:
  // The loaded window F, loading it (design state, then its Load) if needed.
  template <class F>
  static F& get() {
    if (Form* form = findByName(QString::fromLatin1(F::kName))) return static_cast<F&>(*form);
    auto created = std::make_unique<F>();
    F& form = *created;
    load(std::move(created));
    return form;
  }

  // The loaded window F, or null; never loads it.
  template <class F>
  static F* find() {
    return static_cast<F*>(findByName(QString::fromLatin1(F::kName)));
  }

  // Shows F without blocking: loads it if needed, makes it visible, returns.
  template <class F>
  static F& show() {
    F& form = get<F>();
    form.show();
    return form;
  }

  // Closes F if it is loaded; does nothing otherwise.
  template <class F>
  static void unload() {
    if (F* form = find<F>()) form->unload();
  }

  // The loaded windows, oldest first, as a snapshot: closing one while
  // walking it skips no other.
  static std::vector<Form*> loaded();
  static Form* findByName(const QString& name);

  // Called whenever the last loaded window has been closed.
  static void onAllClosed(std::function<void()> handler);

  // Frees the windows closed so far (normally done by the event loop).
  static void freeClosed();
  // Closes and frees every window, without running anything of theirs.
  static void reset();

 private:
  friend class Form;
  static void load(std::unique_ptr<Form> form);
  static void closed(Form& form);
};

}  // namespace platform
