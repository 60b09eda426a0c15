#include "circular1835/b8_b11/TFrmDatos_B8.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "circular1835/b8_b11/B8ValuesStore.h"
#include "circular1835/b8_b11/B8WorkRow.h"
#include "circular1835/b8_b11/TFrmInggresoDatos_B8.h"
#include "generator/GeneratorFile.h"
#include "generator/GeneratorWindow.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"
#include "session/startup/RunId.h"

namespace circular1835 {

TFrmDatos_B8::TFrmDatos_B8(QWidget* parent)
    : WorkTableSetWindow("FrmDatos_B8", QStringLiteral("Mantención de Valores Archivo B8 (1835)"),
                         QStringLiteral("T_TmpDatosB8"), parent),
      T_TmpDatosB8(lista_) {
    defineB8ValueFields(T_TmpDatosB8);
    BTN_Datos = registerButton(this, "BTN_Datos", QStringLiteral("&Traer Información"));
    BTN_Insertar = registerButton(this, "BTN_Insertar", QStringLiteral("Insertar"),
                                  QStringLiteral("Insertar | Inserta nuevo registro en la tabla"));
    BTN_Eliminar = registerButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"),
                                  QStringLiteral("Eliminar |Elimina Registros de la tabla"));
    buildLayout(kB8ValueGrid, {BTN_Datos, BTN_Insertar, BTN_Eliminar});
    // The frame's edit and save buttons under this window's names.
    EditarCia->setObjectName(QStringLiteral("BTN_Editar"));
    SpeedButton1->setObjectName(QStringLiteral("BTN_Confirme"));
    SpeedButton1->setToolTip(QStringLiteral("Grabar Datos"));
    BTN_Buscar->setToolTip(QStringLiteral("Buscar Registros"));
    wwDBGrid1->setToolTip(QStringLiteral("Click Derecho Insertar, Modificar, Eliminar Detalle"));
    CheckBoxConsolida = new QCheckBox(QStringLiteral("Consolida"), this);
    CheckBoxConsolida->setObjectName(QStringLiteral("CheckBoxConsolida"));
    if (auto* top = qobject_cast<QBoxLayout*>(layout()->itemAt(0)->layout()))
        top->insertWidget(top->count() - 1, CheckBoxConsolida);
    Insertar1 = gridPopup(wwDBGrid1, "Insertar1", QStringLiteral("Insertar"));
    Eliminar1 = gridPopup(wwDBGrid1, "Eliminar1", QStringLiteral("Eliminar"));
    setEditing(false);
    connect(BTN_Datos, &QPushButton::clicked, this, &TFrmDatos_B8::BTN_DatosClick);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TFrmDatos_B8::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &TFrmDatos_B8::BTN_EliminarClick);
    connect(Insertar1, &QAction::triggered, this, &TFrmDatos_B8::Insertar1Click);
    connect(Eliminar1, &QAction::triggered, this, &TFrmDatos_B8::Eliminar1Click);
    connect(CheckBoxConsolida, &QCheckBox::clicked, this, &TFrmDatos_B8::CheckBoxConsolidaClick);
    connect(BTN_Cancela, &QPushButton::clicked, this, [this] {
        CheckBoxConsolida->setChecked(false);
        enableSetButtons(true);
    });
    // Leaving the date shows its set.
    connect(EdFecha, &QLineEdit::editingFinished, this, [this] {
        if (!cartera().isEmpty() && EdFecha->isEnabled() && session::fields::dateOf(EdFecha))
            Carga_Valores();
    });
}

session::SearchQuery TFrmDatos_B8::sets() const {
    return b8ValueSets();
}

bool TFrmDatos_B8::readSet(const QString& empresa, const QString& elegida, TDateTime fecha) {
    return readB8ValueSet(empresa, elegida, fecha, T_TmpDatosB8);
}

void TFrmDatos_B8::writeSet(core::Database& db, const QString& empresa, const QString& elegida,
                            TDateTime fecha) {
    writeB8ValueSet(db, empresa, elegida, fecha, T_TmpDatosB8);
}

void TFrmDatos_B8::setEditing(bool editing) {
    WorkTableSetWindow::setEditing(editing);
    if (Insertar1)
        Insertar1->setEnabled(editing);
    if (Eliminar1)
        Eliminar1->setEnabled(editing);
}

void TFrmDatos_B8::enableSetButtons(bool enabled) {
    for (QPushButton* b : {BTN_Insertar, BTN_Eliminar, EditarCia, SpeedButton1})
        b->setEnabled(enabled);
}

void TFrmDatos_B8::BTN_DatosClick() {
    if (cartera().isEmpty()) {
        session::reg::refuse(windowTitle(), QStringLiteral(" Debe Ingresar Cartera Válida"), Combo_Cartera);
        return;
    }
    if (!session::fields::dateOf(EdFecha) || fechaProceso() == core::kNullDate) {
        session::reg::refuse(windowTitle(), QStringLiteral(" Debe Ingresar Fecha Válida"), EdFecha);
        return;
    }
    Carga_Valores();
}

void TFrmDatos_B8::Carga_Valores() {
    const bool consolida = CheckBoxConsolida->isChecked();
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    try {
        QStringList empresas, carteras;
        if (consolida) {
            empresas = generator::runPairs(QStringLiteral("Empresa"), session::RunId());
            carteras = generator::runPairs(QStringLiteral("Cartera"), session::RunId());
        }
        sumB8ValueSet(consolida, empresa, cartera(), empresas, carteras, fechaProceso(), T_TmpDatosB8);
    } catch (const core::DbError& error) {
        T_TmpDatosB8.clear();
        DM_Comun().ShowError(error);
    }
    unsaved_ = false;
    refreshGrid(wwDBGrid1);
    if (!T_TmpDatosB8.isEmpty())
        wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, 0));
    if (consolida && !T_TmpDatosB8.isEmpty())
        enableSetButtons(false);
}

void TFrmDatos_B8::BTN_InsertarClick() {
    startNewSet();
}

void TFrmDatos_B8::Insertar1Click() {
    if (Insertar1->isEnabled())
        insertThroughDialog([this] { return enterRow(-1); });
}

bool TFrmDatos_B8::changeRow(int row) {
    return enterRow(row);
}

void TFrmDatos_B8::Eliminar1Click() {
    deleteGridRow(QStringLiteral("TIPO_INVERSION"));
}

void TFrmDatos_B8::BTN_EliminarClick() {
    deleteShownSet(
        QStringLiteral("B8"),
        [](core::Database& db, const QString& empresa, const QString& elegida, TDateTime fecha) {
            deleteB8ValueSet(db, empresa, elegida, fecha);
        },
        QStringLiteral(" con Fecha "));
}

void TFrmDatos_B8::done(int result) {
    if (editing_ &&
        !core::ui().question(windowTitle(),
                             QStringLiteral("No se han confirmado los cambios. ¿Desea salir y perderlos ? "),
                             false))
        return;
    QDialog::done(result);
}

void TFrmDatos_B8::CheckBoxConsolidaClick() {
    generator::consolidaClick(CheckBoxConsolida, Combo_Cartera);
}

bool TFrmDatos_B8::enterRow(int row) {
    const auto enGrilla = [this](const QString& codigo) {
        for (int r : T_TmpDatosB8.rows()) {
            if (T_TmpDatosB8.at(r, QStringLiteral("TIPO_INVERSION")).asString().trimmed() == codigo)
                return true;
        }
        return false;
    };
    auto dialog = std::make_unique<TFrmInggresoDatos_B8>(enGrilla, this);
    dialog->openLists();
    if (row >= 0) {
        T_TmpDatosB8.setRecNo(row + 1);
        dialog->campos().show(T_TmpDatosB8);
        dialog->Ed_Inversion->setEnabled(false);
    } else {
        dialog->ed_Ingreso_Manual->setText(QStringLiteral("S"));
    }
    if (session::execModal(*dialog) != QDialog::Accepted)
        return false;
    if (row < 0) {
        T_TmpDatosB8.append();
    } else {
        T_TmpDatosB8.setRecNo(row + 1);
        T_TmpDatosB8.edit();
    }
    const QString manual = T_TmpDatosB8.asString(QStringLiteral("INGRESO_MANUAL"));
    dialog->campos().store(T_TmpDatosB8);
    const QString codigo = dialog->Ed_Inversion->currentText().trimmed().toUpper();
    T_TmpDatosB8.field(QStringLiteral("TIPO_INVERSION")).setAsString(codigo);
    // A changed row keeps its origin; a new one is a manual row.
    T_TmpDatosB8.field(QStringLiteral("INGRESO_MANUAL")).setAsString(row < 0 ? QStringLiteral("S") : manual);
    if (b8NotRepresentative(codigo, false))
        T_TmpDatosB8.field(QStringLiteral("VALOR_RTPR")).setAsFloat(0);
    T_TmpDatosB8.post();
    return true;
}

}  // namespace circular1835
