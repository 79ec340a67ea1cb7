#include "page_paper.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "cups_handles.h"
#include "print_page.h"

namespace platform {
namespace {

// The paper named for the printer in the user's options, else the
// printer's default (asked by name, since libcups' own default lookup can
// name another than the printer reports).
QByteArray paperName(const Connection& connection, cups_dest_t* dest, cups_dinfo_t* info) {
  if (const char* chosen = cupsGetOption("media", dest->num_options, dest->options)) return chosen;
  ipp_attribute_t* printerDefault =
      connection.step([&](http_t* http) { return cupsFindDestDefault(http, dest, info, "media"); });
  const char* name = printerDefault ? ippGetString(printerDefault, 0, nullptr) : nullptr;
  return name ? QByteArray(name) : QByteArray();
}

// The size and margins of that paper (of the printer's default one, for
// none), if the printer can tell them.
std::optional<QPageLayout> pageOn(const Connection& connection, cups_dest_t* dest, cups_dinfo_t* info,
                                  const QByteArray& paper) {
  cups_size_t size{};
  const bool known = connection.step([&](http_t* http) {
    return paper.isEmpty() ? cupsGetDestMediaDefault(http, dest, info, 0, &size)
                           : cupsGetDestMediaByName(http, dest, info, paper.constData(), 0, &size);
  });
  if (!known) return std::nullopt;
  return pageLayoutOf(size.width, size.length, size.left, size.bottom, size.right, size.top);
}

struct Member {
  QByteArray name;
  QByteArray uri;
};

// Whether the service said the printer is a class of printers.
bool isClass(cups_dest_t* dest) {
  const char* type = cupsGetOption("printer-type", dest->num_options, dest->options);
  return type && (std::strtol(type, nullptr, 10) & CUPS_PRINTER_CLASS);
}

// The printers of a class, by the service's answer; none for a printer,
// which is not asked about again.
std::vector<Member> membersOf(const Connection& connection, cups_dest_t* dest) {
  const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
  if (!uri || !isClass(dest) || connection.gaveUp()) return {};
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const wanted[] = {"member-names", "member-uris"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
  const Answer answer = connection.ask(request);
  if (!answer || !succeeded(ippGetStatusCode(answer.get()))) return {};
  ipp_attribute_t* names = ippFindAttribute(answer.get(), "member-names", IPP_TAG_NAME);
  ipp_attribute_t* uris = ippFindAttribute(answer.get(), "member-uris", IPP_TAG_URI);
  if (!names || !uris) return {};
  std::vector<Member> members;
  for (int i = 0; i < std::min(ippGetCount(names), ippGetCount(uris)); ++i) {
    const char* name = ippGetString(names, i, nullptr);
    const char* address = ippGetString(uris, i, nullptr);
    if (name && *name && address && *address) members.push_back({name, address});
  }
  return members;
}

// The paper of the first member of a class that can tell it: the one
// named, else its default.
std::optional<PagePaper> memberPaper(const Connection& connection, cups_dest_t* dest, const QByteArray& named) {
  for (const Member& member : membersOf(connection, dest)) {
    if (connection.gaveUp()) break;
    cups_dest_t* made = nullptr;
    if (cupsAddDest(member.name.constData(), nullptr, 0, &made) != 1 || !made) continue;
    const std::unique_ptr<cups_dest_t, DestFree> printer(made);
    printer->num_options =
        cupsAddOption("printer-uri-supported", member.uri.constData(), printer->num_options, &printer->options);
    const std::unique_ptr<cups_dinfo_t, InfoFree> info(
        connection.step([&](http_t* http) { return cupsCopyDestInfo(http, printer.get()); }));
    if (!info) continue;
    const QByteArray name = named.isEmpty() ? paperName(connection, printer.get(), info.get()) : named;
    if (std::optional<QPageLayout> page = pageOn(connection, printer.get(), info.get(), name))
      return PagePaper{name, *page};
  }
  return std::nullopt;
}

}  // namespace

PagePaper pagePaper(const Connection& connection, cups_dest_t* dest, cups_dinfo_t* info) {
  const QByteArray name = paperName(connection, dest, info);
  if (std::optional<QPageLayout> page = pageOn(connection, dest, info, name)) return {name, *page};
  if (std::optional<PagePaper> ofMember = memberPaper(connection, dest, name)) return *ofMember;
  return {name, usualPageLayout()};
}

}  // namespace platform
