#pragma once
// The result rows of the mutual, SUSESO and SVCI runs: each a typed work row over its column table,
// with the table, the binding into its insert, the reading back and the values a layout renders
// (defined by XJV_WORK_ROW_DEFINE).

#include "core/WorkRow.h"
#include "core/db/WorkTable.h"

#define MUTUAL_RUN_ROW(Row, COLUMNS)                           \
    struct Row {                                               \
        XJV_WORK_ROW_MEMBERS(COLUMNS)                          \
        static const ::core::WorkTable& table();               \
        void bindInto(::core::WorkTableWriter& writer) const;  \
        void readFrom(const ::core::WorkTableReader& reader);  \
        void recordValues(::core::RecordValues& values) const; \
    }
