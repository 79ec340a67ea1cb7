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
  platform::Shape Shape1;
  platform::Shape Shape2;
  platform::Shape Shape3;
  platform::Shape Shape4;
  platform::Line Line1;
  platform::Line Line2;
  platform::Line Line3;
  platform::Line Line4;
  platform::Line Line5;
  platform::Line Line6;
  platform::Line Line7;
  platform::Line Line8;
  platform::Line Line9;
  platform::Line Line10;
  platform::Line Line11;
  platform::Line Line12;
  platform::Line Line13;
  platform::Line Line14;
  platform::Line Line15;
  platform::Line Line16;
  card_sheet::Cells Card1Letter;

 protected:
  void Form_Load() override;
};
