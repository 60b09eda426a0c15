#pragma once
// The lease contracts of a property period (YQ_SUP_BRAIZ_CONTRATO), per contract start and
// leased unit: term, rent and currency, lessee and its RUT, contract type, activity and relation.

#include "real_estate/pages/PropertyPage.h"

namespace real_estate {

class TFrmContratoBRaiz : public PropertyPage {
    Q_OBJECT
  public:
    explicit TFrmContratoBRaiz(QWidget* parent = nullptr);
    // The property's purchase line (folio empty for a direct holding), read by New.
    void setPurchase(const QString& folio, const QString& item);

    QLineEdit* Ed_Unidad = nullptr;
    QLineEdit* edFecha_Desde_Con = nullptr;
    QLineEdit* edFecha_Hasta_Con = nullptr;
    QLineEdit* Ed_Monto_Arriendo = nullptr;
    QComboBox* ed_Moneda = nullptr;
    QLineEdit* Ed_Nombre_Arrendador_Deudor = nullptr;
    QLineEdit* Ed_Rut_Arrendador_Deudor = nullptr;
    QComboBox* Ed_Tipo_Contrato = nullptr;
    QComboBox* Ed_Actividad_Economica = nullptr;
    QComboBox* Ed_Relacion = nullptr;

  protected:
    QLineEdit* keyDateField() const override { return edFecha_Desde_Con; }
    QWidget* newFocusField() const override { return Ed_Unidad; }
    QWidget* firstChangeField() const override { return edFecha_Hasta_Con; }
    bool checkSave() override;
    QString exportText() const override { return QStringLiteral("Contrato de Arriendo de Bienes Raices"); }
    bool checksOwner(OwnerStep) const override { return true; }
    reports::FileLoadWindow* createLoad() override;
    QString table() const override { return QStringLiteral("YQ_SUP_BRAIZ_CONTRATO"); }
    session::reg::Condition keyCondition() const override;
    void insert(core::Database& db) override;
    QString replaceTitle() const override { return QStringLiteral("Contrato Bienes Raices"); }
    QString deleteTitle() const override { return QStringLiteral("Contrato Bienes Raices"); }
    QString checkTitle() const override { return QStringLiteral("Contrato Bienes Raíces"); }
    QString searchColumns() const override;
    session::reg::Condition searchCondition() const override;
    void fillFound(const QVariantList& row) override;
    QStringList searchDateColumns() const override;
    void openLookups() override;
    // A property bought through a purchase line gets the maturity of its ticker as contract end.
    void proposeNew() override;

  private:
    QString folio_;
    QString item_;
};

}  // namespace real_estate
