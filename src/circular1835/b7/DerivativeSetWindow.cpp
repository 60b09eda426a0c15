#include "circular1835/b7/DerivativeSetWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "core/Ui.h"
#include "core/db/MemTable.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/ModalDialog.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/register/RegisterChecks.h"

namespace circular1835::b7 {

DerivativeSetWindow::DerivativeSetWindow(const char* objectName, const QString& caption,
                                         const QString& listName, const B7Table& table,
                                         std::span<const GridColumn> grid, QWidget* parent)
    : WorkTableSetWindow(objectName, caption, listName, parent), table_(table) {
    defineFields(table_, lista_);
    BTN_Insertar = registerButton(this, "BTN_Insertar", QStringLiteral("Insertar"),
                                  QStringLiteral("Insertar | Inserta nuevo registro en la tabla"));
    BTN_Eliminar = registerButton(this, "BTN_Eliminar", QStringLiteral("Eliminar"),
                                  QStringLiteral("Eliminar |Elimina Registros de la tabla"));
    BTN_Carga = registerButton(this, "BTN_Carga", QStringLiteral("Carga Automatica"));
    // Only the registers with a file load enable it.
    BTN_Carga->setEnabled(false);
    buildLayout(grid, {BTN_Insertar, BTN_Eliminar, BTN_Carga});
    wwDBGrid1->setToolTip(QStringLiteral("Click Derecho Insertar, Modificar, Eliminar Detalle"));
    Insertar1 = gridPopup(wwDBGrid1, "Insertar1", QStringLiteral("Insertar"));
    Eliminar1 = gridPopup(wwDBGrid1, "Eliminar1", QStringLiteral("Eliminar"));
    setEditing(false);
    connect(BTN_Insertar, &QPushButton::clicked, this, &DerivativeSetWindow::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, &DerivativeSetWindow::BTN_EliminarClick);
    connect(BTN_Carga, &QPushButton::clicked, this, &DerivativeSetWindow::BTN_CargaClick);
    connect(Insertar1, &QAction::triggered, this, &DerivativeSetWindow::Insertar1Click);
    connect(Eliminar1, &QAction::triggered, this, &DerivativeSetWindow::Eliminar1Click);
}

session::SearchQuery DerivativeSetWindow::sets() const {
    return storedSets(table_);
}

bool DerivativeSetWindow::readSet(const QString& empresa, const QString& elegida, TDateTime fecha) {
    return b7::readSet(table_, empresa, elegida, fecha, lista_);
}

void DerivativeSetWindow::writeSet(core::Database& db, const QString& empresa, const QString& elegida,
                                   TDateTime fecha) {
    replaceSet(db, table_, empresa, elegida, fecha, lista_);
}

void DerivativeSetWindow::setEditing(bool editing) {
    WorkTableSetWindow::setEditing(editing);
    if (Insertar1)
        Insertar1->setEnabled(editing);
    if (Eliminar1)
        Eliminar1->setEnabled(editing);
}

void DerivativeSetWindow::BTN_InsertarClick() {
    startNewSet();
}

void DerivativeSetWindow::BTN_EliminarClick() {
    const B7Table& t = table_;
    deleteShownSet(
        QStringLiteral("B7(") + t.kind + QStringLiteral(")"),
        [&t](core::Database& db, const QString& empresa, const QString& elegida, TDateTime fecha) {
            deleteSet(db, t, empresa, elegida, fecha);
        },
        QStringLiteral(" con Fecha "));
}

void DerivativeSetWindow::BTN_CargaClick() {
    const TDateTime fecha = fechaProceso();
    if (fecha == core::kNullDate) {
        session::reg::refuse(loadTitle(), QStringLiteral("! Debe Ingresar Fecha de Cierre !"),
                             EdFecha->isEnabled() ? EdFecha : nullptr);
        return;
    }
    if (std::unique_ptr<QDialog> load = makeLoad(fecha))
        session::execModal(*load);
}

void DerivativeSetWindow::Insertar1Click() {
    if (Insertar1->isEnabled())
        insertThroughDialog([this] { return enterRow(-1); });
}

void DerivativeSetWindow::Eliminar1Click() {
    if (Eliminar1->isEnabled())
        deleteGridRow(QStringLiteral("TIPO_OPERACION"));
}

std::vector<GridColumn> DerivativeSetWindow::namedGrid(const B7Table& table, int count) {
    std::vector<GridColumn> all;
    for (const session::reg::Column& c : table.columns) {
        if (count >= 0 && static_cast<int>(all.size()) == count)
            break;
        all.push_back({c.name, c.name, c.type == core::FieldType::Float ? 2 : -1});
    }
    return all;
}

QString DerivativeSetWindow::withoutFundClass() {
    return QStringLiteral(" Problemas con Avtivo reserva para cartera ingresada, verifique!");
}

bool DerivativeSetWindow::fundTexts(FundTexts& texts) {
    const PortfolioFundClass fondo = portfolioFundClass(DM_Variables_Menu().sEmpresa_Usuario, cartera());
    const auto cleaned = [](const QString& text) { return DM_Comun().ValidaCaracteresCirculares(text); };
    const QString noAplica = QStringLiteral("NO APLICA");
    switch (fondo.found) {
        case PortfolioFundClass::Found::Clafon:
            texts = {fondo.nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL"),
                     cleaned(fondo.descripcion), noAplica};
            break;
        case PortfolioFundClass::Found::Grupo:
            texts = {cleaned(fondo.nodo), noAplica,
                     fondo.tipoCartera == QLatin1String("SUBCAR") ? cleaned(fondo.descripcion) : noAplica};
            break;
        case PortfolioFundClass::Found::None:
            texts = {};
            core::ui().error(windowTitle(), withoutFundClass());
            break;
    }
    return true;
}

bool DerivativeSetWindow::changeRow(int row) {
    if (lista_.at(row, QStringLiteral("TIPO_OPERACION")).asString().trimmed().isEmpty() ||
        cartera().isEmpty())
        return false;
    return enterRow(row);
}

bool DerivativeSetWindow::enterRow(int row) {
    FundTexts fondo;
    if (row < 0 && !fundTexts(fondo))
        return false;
    std::unique_ptr<DerivativeEntryDialog> dialog = makeDialog();
    dialog->openLists();
    if (row >= 0) {
        lista_.setRecNo(row + 1);
        dialog->campos().show(lista_);
    } else {
        dialog->showFundTexts(fondo);
    }
    if (session::execModal(*dialog) != QDialog::Accepted)
        return false;
    if (row < 0) {
        lista_.append();
    } else {
        lista_.setRecNo(row + 1);
        lista_.edit();
    }
    dialog->campos().store(lista_);
    dialog->storeCodes(lista_);
    if (row < 0 || rekeysChangedRows()) {
        lista_.field(QStringLiteral("EMPRESA")).setAsString(DM_Variables_Menu().sEmpresa_Usuario);
        lista_.field(QStringLiteral("CARTERA")).setAsString(cartera());
        lista_.field(QStringLiteral("FECHA_PROCESO")).setAsFloat(fechaProceso());
    }
    fitTextsToWidths(lista_);
    lista_.post();
    return true;
}

}  // namespace circular1835::b7
