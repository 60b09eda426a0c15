#pragma once
// What the annex files PI and VA share: the layouts of a header, a detail and a trailer, and a write
// body whose detail rows come from one selection of the run.

#include <functional>
#include <memory>

#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorWriteStep.h"
#include "core/DateTime.h"
#include "core/db/Query.h"

namespace core {
struct RecordLayout;
}

namespace circular1743 {

struct AnnexLayouts {
    const core::RecordLayout* header = nullptr;
    const core::RecordLayout* detail = nullptr;
    const core::RecordLayout* trailer = nullptr;
};

class AnnexWriteBody : public generator::WriteBody {
  public:
    using Selection = std::function<generator::Scope(const generator::WriteRun&)>;
    // 'order': the selection's ORDER BY clause.
    AnnexWriteBody(generator::ErrorList& errores, Selection selection, QString order)
        : errores_(errores), selection_(std::move(selection)), order_(std::move(order)) {}

    QString groupLetter(const generator::WriteRun&) override { return QString(); }
    int count(const generator::WriteRun& run) override;  // throws DbError
    // The list holds the problems of this file only, from its header on.
    void begin(const generator::WriteRun& run) override;
    void open(const generator::WriteRun& run) override;  // throws DbError
    bool next() override { return query_->next(); }

  protected:
    generator::ErrorList& errores_;
    TDateTime fecha_ = 0;
    QString empresa_;
    std::unique_ptr<core::Query> query_;

  private:
    Selection selection_;
    QString order_;
};

}  // namespace circular1743
