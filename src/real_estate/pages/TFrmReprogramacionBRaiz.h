#pragma once
// The reprogramming of rent owed on a property period (YQ_SUP_BRAIZ_REPROGRAMACION), per leased
// unit and month: its kind and total amount. The rows carry no portfolio.

#include "real_estate/pages/PropertyPage.h"

class QComboBox;

namespace real_estate {

class TFrmReprogramacionBRaiz : public PropertyPage {
    Q_OBJECT
  public:
    explicit TFrmReprogramacionBRaiz(QWidget* parent = nullptr);

    QLineEdit* Ed_Unidad = nullptr;
    QLineEdit* Ed_fecha_Pago = nullptr;
    QComboBox* Cbo_caracteristica = nullptr;
    QLineEdit* Ed_monto_Total = nullptr;

  protected:
    QLineEdit* keyDateField() const override { return Ed_fecha_Pago; }
    QWidget* newFocusField() const override { return Ed_Unidad; }
    QWidget* firstChangeField() const override;
    void openLookups() override;
    bool checkSave() override;
    bool checkDelete() override;
    QString table() const override { return QStringLiteral("YQ_SUP_BRAIZ_REPROGRAMACION"); }
    Condition keyCondition() const override;
    void insert(core::Database& db) override;
    QString deleteTitle() const override { return windowTitle(); }
    QString exportText() const override { return QStringLiteral("Reprogramacion de Bienes Raices"); }
    reports::FileLoadWindow* createLoad() override;
    QString searchColumns() const override;
    Condition searchCondition() const override;
    void fillFound(const QVariantList& row) override;
    QStringList searchDateColumns() const override { return {QStringLiteral("Fecha Pago")}; }
    void afterCancel() override;
};

}  // namespace real_estate
