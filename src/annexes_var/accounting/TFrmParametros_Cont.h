#pragma once
// The two parameters of a posting run, confirmed or changed by the user before the annex is
// posted: the accounting type (a code of "TIPCONTAB") and the accounting classification.

#include <QDialog>
#include <QString>

class QComboBox;

class TFrmParametros_Cont : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmParametros_Cont(QWidget* parent = nullptr);

    QComboBox* EditValor1 = nullptr;  // accounting type
    QComboBox* Editvalor2 = nullptr;  // accounting classification

    // Opens the two lists and shows the values passed in. Throws core::DbError.
    void FormShow(const QString& valor1, const QString& valor2);
};

// Shows the dialog with the values given; on "Aceptar" they become what the boxes hold (upper
// case, at most 10 characters) and xcambio is true; otherwise they stay and xcambio is false.
// Throws core::DbError when the lists cannot be read.
void leer_param_proceso(QString& sTipo_Contabilidad, QString& sClasificacion, bool& xcambio);
