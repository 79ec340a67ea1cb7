/*
 * Keeps the process-wide registry of windows. Loaded windows are owned in opening order, and
 * closed ones are held until a queued call frees them. A handler runs when the last loaded window
 * closes. Loading registers a window before running its Form_Load, so the window can be found by
 * name from inside its own Load.
 */
#include "forms.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <utility>

namespace platform {
namespace {

struct Registry {
  std::vector<std::unique_ptr<Form>> loaded;
  std::vector<std::unique_ptr<Form>> closed;
  std::function<void()> onAllClosed;
  bool freeQueued = false;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

void Forms::load(std::unique_ptr<Form> form) {
  Form& loading = *form;
  registry().loaded.push_back(std::move(form));
  loading.Form_Load();
}

Form* Forms::findByName(const QString& name) {
  for (auto& form : registry().loaded)
    if (form->name() == name) return form.get();
  return nullptr;
}

std::vector<Form*> Forms::loaded() {
  std::vector<Form*> forms;
  for (auto& form : registry().loaded) forms.push_back(form.get());
  return forms;
}

void Forms::onAllClosed(std::function<void()> handler) { registry().onAllClosed = std::move(handler); }

void Forms::closed(Form& form) {
  Registry& r = registry();
  auto it = std::find_if(r.loaded.begin(), r.loaded.end(), [&form](const auto& f) { return f.get() == &form; });
  // A window not in the loaded list, such as one closed twice, is left alone.
  if (it == r.loaded.end()) return;
  // The window may still be running the handler that closed it: free it later.
  r.closed.push_back(std::move(*it));
  r.loaded.erase(it);
  // Only one free call is queued at a time; without an application object the closed windows wait
  // for an explicit freeClosed.
  if (QCoreApplication* app = QCoreApplication::instance(); app && !r.freeQueued) {
    r.freeQueued = true;
    QMetaObject::invokeMethod(app, [] { Forms::freeClosed(); }, Qt::QueuedConnection);
  }
  if (r.loaded.empty() && r.onAllClosed) r.onAllClosed();
}

void Forms::freeClosed() {
  Registry& r = registry();
  r.freeQueued = false;
  // Moving the list out first lets destructors that close windows add to a fresh list.
  auto closing = std::move(r.closed);
  r.closed.clear();
  closing.clear();
}

void Forms::reset() {
  Registry& r = registry();
  // Closing everything here is no end of the program.
  auto handler = std::exchange(r.onAllClosed, nullptr);
  for (Form* form : loaded()) form->unload();
  freeClosed();
  r.onAllClosed = std::move(handler);
}

}  // namespace platform
