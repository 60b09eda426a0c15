#pragma once
// File B2 of circular 1835: its three record layouts and the values of a detail record, from a row
// of the writer's selection (a work row with the voluntary-pension share already applied).

#include <QString>
#include <QVariant>
#include <vector>

#include "circular1835/b2/B2WorkRow.h"
#include "core/RecordLayout.h"

namespace generator {
class AsWrittenInsert;
}

namespace circular1835 {

constexpr int kB2RecordLength = 572;

const core::RecordLayout& b2HeaderLayout();
const core::RecordLayout& b2DetailLayout();
const core::RecordLayout& b2TrailerLayout();

// The values of one detail record, set again from each row: the file's values by field position,
// each field told once where it reads from (a work column or a converted value), and beside them
// the row of YQ_SUPER_B2, bound by position into its insert. 'incluyeTsa': the window's "Incluye
// TSA" when the file is written.
class B2Detail {
  public:
    explicit B2Detail(bool incluyeTsa);
    B2Detail(const B2Detail&) = delete;
    B2Detail& operator=(const B2Detail&) = delete;

    void set(const B2WorkRow& row);
    // Views the row last set and this object's own texts.
    const core::FieldValues& file() const { return file_; }
    // The row of YQ_SUPER_B2, in the order of b2AsWrittenColumns(). A value this detail bound there
    // for its row before and that has not changed is not bound again: no other binds into 'insert'.
    // Throws DbError.
    void insertAsWritten(generator::AsWrittenInsert& insert);
    // The next insert binds every value: a new insert may stand where the last one stood.
    void forgetInsert() { insertedInto_ = nullptr; }

  private:
    // A detail field and the place it takes its value from (a field fed by none stays missing).
    struct Source {
        size_t field = 0, index = 0;
    };

    // A text of the row last seen, kept as a copy of its own (the row's buffer stays the reader's to
    // write over): most rows repeat their neighbour's texts, so what is derived from one is worked
    // out again only when it changes.
    class SeenText {
      public:
        // True when 'text' is not the one last seen, which it then becomes.
        bool changed(const QString& text);

      private:
        QString text_;
        bool null_ = true;
        bool known_ = false;
    };

    bool incluyeTsa_;
    std::vector<Source> fromColumns_, fromNumbers_, fromTexts_;  // indexes of columns_, numbers_, texts_
    std::vector<core::FieldValue> columns_;
    core::FieldValues file_;
    // The row last set and what the record and the as-written row take of it besides its own values.
    const B2WorkRow* row_ = nullptr;
    double numbers_[3] = {};  // rut, run, the fund's rut
    QString texts_[8];        // in the order of the converted text names
    QString custodio_, susceptible_, relacionado_, clasificacion_, simultanea_, filial_;
    // The row's texts the values above were last derived from, in the order set() derives them.
    enum Seen {
        SeenRut,
        SeenRun,
        SeenRutFondo,
        SeenInstrumento,
        SeenNemotecnico,
        SeenSerie,
        SeenNombreFondo,
        SeenNombreCartera,
        SeenClasificacion,
        SeenModeloPropio,
        SeenCustodio,
        SeenSusceptible,
        SeenRelacionado,
        SeenSimultanea,
        SeenFilial,
        SeenCount
    };
    SeenText seen_[SeenCount];
    // Which of them changed since the row last inserted, and the insert it went into.
    bool changedSinceInsert_[SeenCount] = {};
    const generator::AsWrittenInsert* insertedInto_ = nullptr;
};

// The columns of YQ_SUPER_B2 in the order its rows are inserted.
const QStringList& b2AsWrittenColumns();

}  // namespace circular1835
