#pragma once
// The appraisals of a property period (YQ_SUP_BRAIZ_TAS): up to two appraisals, each with its
// amount, appraiser and date, and the period during which that appraisal is in force.

#include <QDialog>

#include "real_estate/pages/PropertyPage.h"

class QPushButton;

namespace real_estate {

// Asks how many months make an appraisal old.
class TFrm_Meses_Tasacion : public QDialog {
    Q_OBJECT
  public:
    explicit TFrm_Meses_Tasacion(QWidget* parent = nullptr);
    QLineEdit* Ed_Meses = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

class TFrmTasacionBRaiz : public PropertyPage {
    Q_OBJECT
  public:
    explicit TFrmTasacionBRaiz(QWidget* parent = nullptr);
    // The shown ROL's appraisals, without asking; nothing without a ROL.
    void exportRows() override;
    // Every appraisal of the table.
    void exportAll();
    // The properties in force whose latest appraisal is older than the months asked.
    void validateDates();

    QLineEdit* edFecha_Desde = nullptr;
    QLineEdit* EdFecha_Hasta = nullptr;
    QLineEdit* Ed_Tasacion1 = nullptr;
    QLineEdit* Ed_Tasador1 = nullptr;
    QLineEdit* edFecha_Tasacion1 = nullptr;
    QLineEdit* Ed_Tasacion2 = nullptr;
    QLineEdit* Ed_Tasador2 = nullptr;
    QLineEdit* EdFecha_Tasacion2 = nullptr;
    QPushButton* Btn_Valida_Fechas = nullptr;
    QPushButton* Btn_Todas_Tasaciones = nullptr;

  protected:
    QLineEdit* keyDateField() const override { return edFecha_Desde; }
    QWidget* firstChangeField() const override { return EdFecha_Hasta; }
    bool checkSave() override;
    QString exportText() const override { return QStringLiteral("Tasacion de Bienes Raices"); }
    bool checksOwner(OwnerStep step) const override { return step == OwnerStep::Search; }
    reports::FileLoadWindow* createLoad() override;
    QString table() const override { return QStringLiteral("YQ_SUP_BRAIZ_TAS"); }
    session::reg::Condition keyCondition() const override;
    void insert(core::Database& db) override;
    QString replaceTitle() const override { return QStringLiteral("Tasacion Bienes Raices"); }
    QString searchColumns() const override;
    session::reg::Condition searchCondition() const override;
    void fillFound(const QVariantList& row) override;
    QStringList searchDateColumns() const override;
};

}  // namespace real_estate
