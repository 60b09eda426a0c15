#pragma once
// File B7 of circular 1835 (derivatives and repos): its records of 587 characters, the header,
// the details of types 2 (options) to 6 (repos) and the trailer of type 7.
//
// The two parts of a counterparty's tax id are made from one column: their layout fields name the
// column with a suffix (see the constants below), and the write step derives their values.

#include <QLatin1StringView>

#include "core/RecordLayout.h"

namespace circular1835::b7 {

constexpr int kB7RecordLength = 587;

// The number before the first "-" of a tax id, and the character after it.
inline constexpr QLatin1StringView kRutNumberOf{".num"};
inline constexpr QLatin1StringView kRutCheckOf{".dv"};

const core::RecordLayout& b7HeaderLayout();
const core::RecordLayout& b7TrailerLayout();
// The detail layout of a type, 2 to 6.
const core::RecordLayout& b7DetailLayout(int tipo);

}  // namespace circular1835::b7
