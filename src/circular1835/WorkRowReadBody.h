#pragma once
// The read bodies of these files: the generator frame's names they use unqualified, and the frame
// of a body whose derivation fills one typed work row, which the frame then inserts.

#include "core/db/WorkTable.h"
#include "generator/GeneratorReadStep.h"

namespace circular1835 {

using generator::ErrorList;
using generator::ReadRun;

template <class Row>
class WorkRowReadBody : public generator::ReadBody {
  public:
    const core::WorkTable& table() const override { return Row::table(); }
    void insert(core::WorkTableWriter& writer) override { writer.insert(row_); }

  protected:
    Row row_;
};

}  // namespace circular1835
