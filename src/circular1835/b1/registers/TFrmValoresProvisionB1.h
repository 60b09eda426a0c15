#pragma once
// "Mantención de Valores Provision /Deterioro / Impairment": one closing date's set of provision
// values of the user's company, edited in an in-memory list and written back whole on "Grabar
// Datos". The list is never written otherwise.

#include <QDialog>
#include <QString>
#include <optional>

#include "circular1835/b1/registers/ProvisionRegister.h"
#include "core/db/MemTable.h"

#include "core/QtForward.h"

namespace reports {
class MemTableModel;
}

namespace circular1835 {

class TFrmValoresProvisionB1 : public QDialog {
    Q_OBJECT
  public:
    explicit TFrmValoresProvisionB1(QWidget* parent = nullptr);
    ~TFrmValoresProvisionB1() override;

    QLineEdit* Fecha_Cierre = nullptr;
    QPushButton* BTN_Nuevo = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Grabar = nullptr;
    QPushButton* BTN_Cancelar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Buscar = nullptr;
    QPushButton* BTN_Carga_Masiva = nullptr;
    QPushButton* BTN_Estructura = nullptr;
    QPushButton* BTN_Informe = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QTableView* Grid_Valores = nullptr;
    QAction* Insertar1 = nullptr;
    QAction* Modificar1 = nullptr;
    QAction* Eliminar1 = nullptr;

    core::MemTable T_Provision;
    // The impairment process code of the last search; empty when the parameter is missing.
    QString sCodigo_Proceso_Deterioro;

    void BTN_NuevoClick();
    void BTN_BuscarClick();
    void BTN_ModificarClick();
    // False when nothing was stored (refused, nothing to store or a database error).
    bool BTN_GrabarClick();
    void BTN_EliminarClick();
    void BTN_CancelarClick();
    void BTN_InformeClick();
    void BTN_Carga_MasivaClick();
    // The template file written, or empty when none was.
    QString BTN_EstructuraClick();
    void Insertar1Click();
    void Modificar1Click();
    void Eliminar1Click();

    // The set's date: the date field's, the null date when it holds none.
    TDateTime fechaCierre() const;

    // A list changed and not stored is not dropped without asking.
    void done(int result) override;

  private:
    void buildLayout();
    void dateEntered();
    void setPopupEnabled(bool enabled);
    void emptyList();
    void refreshGrid();
    // The grid's current list row; nothing without one.
    std::optional<int> currentRow() const;
    // The entry dialog filled with value; the value entered, or nothing when cancelled.
    std::optional<ProvisionValue> enterValue(const ProvisionValue& value);

    reports::MemTableModel* model_ = nullptr;
    bool unsaved_ = false;
};

}  // namespace circular1835
