#pragma once
// The development stage of a property period over time (YQ_SUP_BRAIZ_DAVANCE): each row names the
// stage in force from one date until another (open when empty). The rows are the user company's;
// the search shows every company's rows of the ROL, period and commune.

#include "real_estate/pages/PropertyPage.h"

class QComboBox;

namespace real_estate {

class TFrmDesarrolloAvance : public PropertyPage {
    Q_OBJECT
  public:
    explicit TFrmDesarrolloAvance(QWidget* parent = nullptr);

    QLineEdit* Ed_Comuna = nullptr;
    QLineEdit* Lbl_Desc_Comuna = nullptr;
    QLineEdit* Ed_Fecha_Desde_DA = nullptr;
    QLineEdit* Ed_Fecha_Hasta_DA = nullptr;
    QComboBox* Ed_Desarrollo_Avance = nullptr;

    // The commune of the register's property and its description, shown with the period.
    void setCommune(const QString& code, const QString& description);

  protected:
    QLineEdit* keyDateField() const override { return Ed_Fecha_Desde_DA; }
    QWidget* firstChangeField() const override { return Ed_Fecha_Hasta_DA; }
    void openLookups() override;
    bool checkSave() override;
    bool checkDelete() override;
    QString table() const override { return QStringLiteral("YQ_SUP_BRAIZ_DAVANCE"); }
    Condition keyCondition() const override;
    Condition deleteCondition() const override;
    Condition exportScope() const override;
    void insert(core::Database& db) override;
    QString replaceTitle() const override { return QStringLiteral("Desarrollo Avance Bienes Raices"); }
    QString checkTitle() const override { return QStringLiteral("Desarrollo Avance Bienes Raíces"); }
    QString exportText() const override { return QStringLiteral("Desarrollo Avance de Bienes Raices"); }
    reports::FileLoadWindow* createLoad() override;
    QString searchColumns() const override;
    Condition searchCondition() const override;
    void fillFound(const QVariantList& row) override;
    QStringList searchDateColumns() const override {
        return {QStringLiteral("Fecha Desde"), QStringLiteral("Fecha Hasta")};
    }

  private:
    QString comuna_;
};

}  // namespace real_estate
