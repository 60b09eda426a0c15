#pragma once
// File B2 of circular 1835: its three record layouts and the values of a detail record, from a row
// of the writer's selection (a work row with the voluntary-pension share already applied).

#include <QString>
#include <QVariant>
#include <vector>

#include "circular1835/b2/B2WorkRow.h"
#include "core/RecordLayout.h"

namespace circular1835::generator {
class AsWrittenInsert;
}

namespace circular1835 {

constexpr int kB2RecordLength = 572;

const core::RecordLayout& b2HeaderLayout();
const core::RecordLayout& b2DetailLayout();
const core::RecordLayout& b2TrailerLayout();

// The values of one detail record, set again from each row: the file's values in one hash made
// once whose entries are replaced in place, and beside them the row of YQ_SUPER_B2, bound by
// position into its insert. 'incluyeTsa': the window's "Incluye TSA" when the file is written.
class B2Detail {
  public:
    explicit B2Detail(bool incluyeTsa);
    B2Detail(const B2Detail&) = delete;
    B2Detail& operator=(const B2Detail&) = delete;

    void set(const B2WorkRow& row);
    const core::RecordValues& file() const { return file_; }
    // The row of YQ_SUPER_B2, in the order of b2AsWrittenColumns(). Throws DbError.
    void insertAsWritten(generator::AsWrittenInsert& insert) const;

  private:
    QVariant* slot(const char* source);

    bool incluyeTsa_;
    core::RecordValues file_;
    std::vector<QVariant*> columnSlots_;  // per work column: the layout's value of that name, or null
    struct Converted {
        QVariant *rut, *run, *rutFondo, *tipoInstrumento, *nemotecnico, *serie, *nombreFondo, *nombreCartera,
            *clasificacion, *tsa, *modeloPropio;
    } converted_{};
    // The row last set and what the as-written row takes of it besides its own values.
    const B2WorkRow* row_ = nullptr;
    double rut_ = 0, run_ = 0, rutFondo_ = 0;
    QString custodio_, susceptible_, relacionado_, clasificacion_, simultanea_, modeloPropio_, filial_;
};

// The columns of YQ_SUPER_B2 in the order its rows are inserted.
const QStringList& b2AsWrittenColumns();

}  // namespace circular1835
