#pragma once
// The identifiers of the ROLs, one at a time: search, insert, modify, delete; the report of an
// identifier's calculated values; and the two file loads (new identifiers, drop dates).

#include <QWidget>

#include "core/db/MemTable.h"
#include "session/register/RegisterRecord.h"

#include "core/QtForward.h"

namespace real_estate {

class TFrmDetalleROL : public QWidget, public session::reg::RegisterRecord {
    Q_OBJECT
  public:
    explicit TFrmDetalleROL(QWidget* parent = nullptr);

    QLineEdit* Ed_Identificador = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QLineEdit* Ed_Descripcion = nullptr;
    QComboBox* Ed_Rol_Agrupacion = nullptr;
    QComboBox* Ed_Tipo = nullptr;
    QLineEdit* Ed_Fecha_Compra = nullptr;
    QComboBox* Ed_Moneda_Valores = nullptr;
    QLineEdit* Ed_Valor_Compra = nullptr;
    QLineEdit* Ed_Vida_Util = nullptr;
    QLineEdit* Ed_Fecha_Baja = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Grabar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* BTN_Carga_Rol = nullptr;
    QPushButton* BTN_Act_Baja = nullptr;
    QPushButton* Btn_Valores = nullptr;
    QPushButton* BTN_Salir = nullptr;

    void insertRecord();
    void modifyRecord();
    bool save();
    bool remove();
    void search();
    bool showIdentifier(const QString& identificador);
    // While inserting: the chosen ROL's purchase date and useful life.
    void rolChosen();
    // The identifier's calculated values over time, previewed.
    void showValues();

  private:
    void showState(State state);
    bool checkSave();
    QString caption() const { return windowTitle(); }
};

}  // namespace real_estate
