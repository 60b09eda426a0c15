#pragma once
// "Nota 9.2 Op. de Comp. Efectuados Sobre Instrumentos Financieros".

#include "ifrs_notes/ListedNoteForm.h"

class TFrmOp_Compromiso_Instrum_Financiero : public ifrs_notes::TListedNoteForm {
    Q_OBJECT
  public:
    explicit TFrmOp_Compromiso_Instrum_Financiero(QWidget* parent = nullptr);

  protected:
    void deleteOldRows(const ifrs_notes::NoteRun& run) override;
    void compute(const ifrs_notes::NoteRun& run) override;
    QString rowsTable() const override { return QStringLiteral("YQ_COMPROMISO_INSTRUM"); }
    QString rowsDateColumn() const override { return QStringLiteral("Fecha_Cierre"); }
    bool writeListedWorkbook(const QString& path, const ifrs_notes::NoteRun& run, bool& found,
                             QString* error) override;
    void sayWritten(bool found) override;
    bool errorsBeforeWorkbook() const override { return false; }
    bool exportDetail(TDateTime closing, const QString& classification) override;
};
