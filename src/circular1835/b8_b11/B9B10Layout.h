#pragma once
// Files B9 (descriptors of the series bought, 108 characters) and B10 (their development flows,
// 80 characters) of circular 1835: header, detail, external detail and trailer of each.

#include "core/RecordLayout.h"

namespace circular1835 {

constexpr int kB9RecordLength = 108;
constexpr int kB10RecordLength = 80;

const core::RecordLayout& b9HeaderLayout();
// A series' descriptor: dates as dates, the rates with their decimals.
const core::RecordLayout& b9DetailLayout();
// A row of YQ_EXTERNA_B9: the same positions, its dates kept as the numbers yyyymmdd it holds.
const core::RecordLayout& b9ExternalLayout();
const core::RecordLayout& b9TrailerLayout();

const core::RecordLayout& b10HeaderLayout();
const core::RecordLayout& b10DetailLayout();
// A row of YQ_EXTERNA_B10: its maturity date is the first eight characters of its text.
const core::RecordLayout& b10ExternalLayout();
const core::RecordLayout& b10TrailerLayout();

}  // namespace circular1835
