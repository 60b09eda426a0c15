#pragma once
// The record maintainer of the dated supervisor values of the Mexican branch: one record at a time
// in plain edit fields, picked from a search list of the whole table, written as a delete and an
// insert of its key in one transaction. The profile's rights enable insert, delete and modify. A
// window gives its key and value fields, its checks and how a record shows.

#include <QWidget>

#include "cnsf/registers/DatedValueStore.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace cnsf {

struct SearchColumn {
    QString title;
    bool date = false;
};

struct RegisterWindow {
    QString objectName;
    QString caption;
    QString rightsProgram;
    DatedValueTable table;
    QList<SearchColumn> searchColumns;  // the keys, the start date, then the value
};

class DatedValueRegister : public QWidget {
    Q_OBJECT
  public:
    using State = session::reg::RecordEditor::State;

    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirmar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QPushButton* BTN_Busca_Tipo_Emisor = nullptr;
    QLineEdit* fecha_desde = nullptr;
    QLineEdit* fecha_hasta = nullptr;

    State state() const { return editor_.state(); }

    void FormCreate();
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmarClick();
    void BTN_CancelarClick();
    bool BTN_EliminarClick();
    void BTN_Busca_Tipo_EmisorClick();

  protected:
    DatedValueRegister(const RegisterWindow& window, QWidget* parent);

    // The window's rows of fields, in screen order.
    void addRow(const QString& label, QWidget* field, QWidget* button = nullptr);

    // The issuer (ticker) field: empty means no record to edit or delete.
    virtual QLineEdit* mainKey() const = 0;
    // Every key field but the start date, and the value field.
    virtual QList<QWidget*> keyFields() const = 0;
    virtual QWidget* valueField() const = 0;
    // Empties the keys and the value (the dates are the frame's).
    virtual void clearOwnFields() = 0;
    // The window's checks in their order, each refusing with its message.
    virtual bool valida_Datos() = 0;
    virtual DatedValue rowOnScreen() const = 0;
    // Keys and value of a stored row into the fields.
    virtual void showOwnFields(const DatedValue& row) = 0;
    virtual QVariant searchValue(const DatedValue& row) const = 0;

    // A refusal captioned with the window's caption.
    bool refuse(const QString& text) const;

  private:
    void showState(State state);
    void resetFields();
    bool Existe_Equivalencia(const DatedValue& row) const;
    bool ownerChecked() const;

    RegisterWindow window_;
    QGridLayout* fields_ = nullptr;
    session::reg::RecordEditor editor_;
    DatedValue saving_;
};

}  // namespace cnsf
