#pragma once

#include "cards/card_sheet.h"
#include "platform/form.h"
#include "platform/frame.h"

// The print sheet: the card maker's four cards, larger, two by two on one
// page. It is open only while the card maker prints.
class PrintOutCardsV1 : public platform::Form {
 public:
  static constexpr const char* kName = "PrintOutCardsV1";

  PrintOutCardsV1();

  // Controls, in drawing order: the first lies on top.
  platform::Frame Card1Fr;
  platform::Frame Frame1;
  platform::Frame Frame2;
  platform::Frame Frame3;
  // Shape1 to Shape4 and Line1 to Line16: the cards' borders and rules.
  card_sheet::Outlines outlines;
  card_sheet::Cells Card1Letter;

 protected:
  void Form_Load() override;
};
