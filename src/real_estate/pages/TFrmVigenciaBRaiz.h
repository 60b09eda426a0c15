#pragma once
// The values in force of a property period (YQ_SUP_BRAIZ_DAT): per date, the book figures of the
// property — updated cost, depreciation, book value, provision, VAT credit, final value,
// co-ownership share and whether a prohibition weighs on it.

#include "real_estate/pages/PropertyPage.h"

namespace real_estate {

class TFrmVigenciaBRaiz : public PropertyPage {
    Q_OBJECT
  public:
    explicit TFrmVigenciaBRaiz(QWidget* parent = nullptr);

    QLineEdit* edFecha_Vigencia = nullptr;
    QLineEdit* Ed_Costo = nullptr;
    QLineEdit* Ed_Depreciacion = nullptr;
    QLineEdit* Ed_Valor_Contable = nullptr;
    QLineEdit* EdProvision = nullptr;
    QLineEdit* ed_Iva_Credito = nullptr;
    QLineEdit* Ed_Valor_Final = nullptr;
    QLineEdit* Ed_Copropietaria = nullptr;
    QComboBox* Cbo_Prohibicion = nullptr;

    // The checks run when the user leaves the book value and the final value.
    void checkBookValue();
    void checkFinalValue();

  protected:
    QLineEdit* keyDateField() const override { return edFecha_Vigencia; }
    QWidget* firstChangeField() const override { return Ed_Costo; }
    bool checkSave() override;
    QString exportText() const override { return QStringLiteral("Valores Vigente de Bienes Raices"); }
    bool checksOwner(OwnerStep) const override { return true; }
    reports::FileLoadWindow* createLoad() override;
    QString table() const override { return QStringLiteral("YQ_SUP_BRAIZ_DAT"); }
    session::reg::Condition keyCondition() const override;
    void insert(core::Database& db) override;
    QString replaceTitle() const override { return QStringLiteral("Vigencia Bienes Raices"); }
    QString checkTitle() const override { return QStringLiteral("Vigencia Bienes Raíces"); }
    QString searchColumns() const override;
    session::reg::Condition searchCondition() const override;
    void fillFound(const QVariantList& row) override;
    QStringList searchDateColumns() const override { return {QStringLiteral("Fecha Vigencia")}; }
    void openLookups() override;
};

}  // namespace real_estate
