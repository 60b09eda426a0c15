#pragma once
// The letters a record layout's rows are written with, so that a table of fields reads like the
// record's own description: {pos, width, kind, source, decimals, rules}. A layout file takes them
// with `using namespace generator::layout;` inside its unnamed namespace; a letter it defines
// itself there takes precedence.

#include "core/RecordLayout.h"

namespace generator::layout {

using core::FieldKind;
using core::RecordField;
using core::RecordLayout;
namespace rule = core::field_rule;

constexpr FieldKind C = FieldKind::Constant;
constexpr FieldKind B = FieldKind::Blanks;
constexpr FieldKind T = FieldKind::Text;
constexpr FieldKind N = FieldKind::Digits;
constexpr FieldKind A = FieldKind::Amount;
constexpr FieldKind R = FieldKind::Rate;
constexpr FieldKind S = FieldKind::Sign;
constexpr FieldKind D = FieldKind::Date;
// Only the integer part, truncated toward zero (with the truncated value's sign).
constexpr unsigned I = rule::IntegerPart;

}  // namespace generator::layout
