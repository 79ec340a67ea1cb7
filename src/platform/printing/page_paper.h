#pragma once

#include <QByteArray>
#include <QPageLayout>

#include <cups/cups.h>

#include "print_connection.h"

namespace platform {

// The paper a page is made for: its name as the job asks for it (empty
// leaves it to the printer) and the page's size and margins on it.
struct PagePaper {
  QByteArray name;
  QPageLayout layout;
};

// The paper the user chose for the printer, else the printer's default. A
// class of printers names none of its own: then the paper of the first of
// its members that names one. Else the usual page of the user's locale. Any
// question to the service goes over the connection, within its bounds.
PagePaper pagePaper(const Connection& connection, cups_dest_t* dest, cups_dinfo_t* info);

}  // namespace platform
