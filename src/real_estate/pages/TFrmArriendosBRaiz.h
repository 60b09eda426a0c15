#pragma once
// The monthly rent collection of a property period (YQ_SUP_BRAIZ_ARRIENDO), per leased unit and
// month: billing, collection, delinquency by age, provision and areas. The rows carry no portfolio.

#include <array>

#include "real_estate/pages/PropertyPage.h"

namespace real_estate {

class TFrmArriendosBRaiz : public PropertyPage {
    Q_OBJECT
  public:
    explicit TFrmArriendosBRaiz(QWidget* parent = nullptr);
    static constexpr int kFigures = 22;

    QLineEdit* Ed_Unidad = nullptr;
    QLineEdit* Ed_fecha_Pago = nullptr;
    std::array<QLineEdit*, kFigures> figures{};  // in the order of the table's columns

    // Leaving the payment date: the last day of its month.
    void toMonthEnd();

  protected:
    QLineEdit* keyDateField() const override { return Ed_fecha_Pago; }
    QWidget* newFocusField() const override { return Ed_Unidad; }
    QWidget* firstChangeField() const override { return figures[0]; }
    bool checkSave() override;
    QString exportText() const override { return QStringLiteral("Recaudacion de Arriendo de Bienes Raices"); }
    bool checkDelete() override;
    reports::FileLoadWindow* createLoad() override;
    QString table() const override { return QStringLiteral("YQ_SUP_BRAIZ_ARRIENDO"); }
    session::reg::Condition keyCondition() const override;
    void insert(core::Database& db) override;
    QString replaceTitle() const override { return windowTitle(); }
    QString deleteTitle() const override { return windowTitle(); }
    QString deleteQuestion() const override { return QStringLiteral("Está seguro de borrar el Registro?"); }
    QString searchColumns() const override;
    session::reg::Condition searchCondition() const override;
    void fillFound(const QVariantList& row) override;
    QStringList searchDateColumns() const override { return {QStringLiteral("Fecha Pago")}; }
};

}  // namespace real_estate
