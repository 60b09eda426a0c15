#pragma once
// "Mantenedor Pactos Archivo B7 2007.": one repo shown whole, of which only the TSA mark and the
// valuation method can be changed.

#include <QString>

#include "circular1835/b2/registers/RegisterEntryDialog.h"

class QComboBox;

namespace circular1835::b7 {

class TFrmIngPactos2007 : public RegisterEntryDialog {
    Q_OBJECT
  public:
    explicit TFrmIngPactos2007(QWidget* parent = nullptr);

    QComboBox* Ed_TSA = nullptr;
    QComboBox* Ed_Metodo_Valoriz = nullptr;

    // Fills the two lists; throws core::DbError.
    void openLists();
    // The stored mark ("SI", "NO") shown as its code of the yes/no list.
    void showTsa(const QString& stored);
    // The mark to store: "SI" for "S", "NO" for "N", the stored one when none is chosen.
    QString tsa(const QString& stored) const;

  protected:
    bool checks() override;
};

}  // namespace circular1835::b7
