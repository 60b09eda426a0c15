#include "circular1835/b2/registers/ValuesRegisterSupport.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

#include "generator/ProfilePortfolios.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"
#include "reports/progress/MemTableModel.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

QComboBox* portfolioBox(QWidget* parent) {
    QComboBox* box = session::reg::lookupField(parent, QStringLiteral("Combo_Cartera"), QStringLiteral("Cartera"),
                                               QStringLiteral("Carteras"));
    box->lineEdit()->setMaxLength(10);
    session::reg::keepUpperCase(box->lineEdit());
    auto* model = new QStandardItemModel(0, 2, box);
    model->setHorizontalHeaderLabels({QStringLiteral("Código Cartera"), QStringLiteral("Descripción")});
    box->setModel(model);
    auto* view = new QTableView(box);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    box->setView(view);
    return box;
}

void fillPortfolios(QComboBox* box) {
    auto* model = static_cast<QStandardItemModel*>(box->model());
    model->removeRows(0, model->rowCount());
    try {
        const generator::ProfilePortfolios portfolios =
            generator::profilePortfolios(DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().sperfil_usuario);
        for (const generator::PortfolioChoice& c : portfolios.carteras)
            model->appendRow({new QStandardItem(c.codigo), new QStandardItem(c.descripcion)});
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

void arrangeGrid(QTableView* grid, const core::MemTable& list, std::span<const GridColumn> columns) {
    auto* model = new reports::MemTableModel(list, grid);
    for (const GridColumn& c : columns)
        model->setColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), c.decimals);
    grid->setModel(model);
    QHeaderView* header = grid->horizontalHeader();
    for (int f = 0; f < list.fieldCount(); ++f) grid->setColumnHidden(f, true);
    int place = 0;
    for (const GridColumn& c : columns) {
        const int field = list.fieldIndex(QString::fromLatin1(c.field));
        if (field < 0) continue;
        grid->setColumnHidden(field, false);
        header->moveSection(header->visualIndex(field), place++);
    }
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QTableView* valuesGrid(QWidget* parent, const core::MemTable& list, std::span<const GridColumn> columns) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("wwDBGrid1"));
    arrangeGrid(grid, list, columns);
    grid->setToolTip(QStringLiteral("Click Derecho Insertar, Modificar, Eliminar Detalle"));
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    return grid;
}

void refreshGrid(QTableView* grid) {
    static_cast<reports::MemTableModel*>(grid->model())->refresh();
}

int gridRow(const QTableView* grid, const core::MemTable& list) {
    const QModelIndex index = grid->currentIndex();
    return index.isValid() && index.row() < list.rowCount() ? index.row() : -1;
}

void fitTextsToWidths(core::MemTable& list) {
    for (int f = 0; f < list.fieldCount(); ++f) {
        if (list.fieldType(f) != core::FieldType::String || list.fieldSize(f) <= 0 || list.field(f).isNull()) continue;
        const QString text = list.field(f).asString();
        if (text.size() > list.fieldSize(f)) list.field(f).setAsString(text.left(list.fieldSize(f)));
    }
}

QPushButton* registerButton(QWidget* parent, const char* objectName, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setAutoDefault(false);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

QAction* gridPopup(QTableView* grid, const char* objectName, const QString& caption) {
    auto* a = new QAction(caption, grid);
    a->setObjectName(QString::fromLatin1(objectName));
    grid->addAction(a);
    return a;
}

session::SearchQuery workTableSets(const QString& table, const QString& caption, bool byDate) {
    session::SearchQuery search;
    search.caption = caption;
    // The table is one of the work tables named by the registers, never a typed name.
    search.sql = QStringLiteral("SELECT DISTINCT Cartera, Fecha_Proceso AS \"Fecha Proceso\" FROM %1 ORDER BY %2")
                     .arg(table, byDate ? QStringLiteral("Fecha_Proceso, Cartera") : QStringLiteral("Cartera, Fecha_Proceso"));
    search.dateColumns = {QStringLiteral("Fecha Proceso")};
    return search;
}

PortfolioFundClass portfolioFundClass(const QString& empresa, const QString& cartera) {
    for (const auto& [clasif, found] : {std::pair{QStringLiteral("CLAFON-132"), PortfolioFundClass::Found::Clafon},
                                        std::pair{QStringLiteral("GRUPO"), PortfolioFundClass::Found::Grupo}}) {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT b.DESCRIPCION_NODO, c.DESCRIPCION, c.TIPO_CARTERA"
                                 " FROM YQ_SYS_CLASIF_OBJ a, YQ_SYS_EST_CLA b, YQ_FIN_CARTERAS c"
                                 " WHERE a.OBJETO = 'CARTERA' AND a.ELEMENTO = :cartera AND a.CODIGO_CLASIF = :clasif"
                                 " AND a.CODIGO_CLASIF = b.CODIGO_OBJETO AND a.NODO = b.NODO"
                                 " AND c.COD_EMPRESA = :empresa AND c.COD_CARTERA = :cartera"));
        q.bind(QStringLiteral(":cartera"), cartera);
        q.bind(QStringLiteral(":clasif"), clasif);
        q.bind(QStringLiteral(":empresa"), empresa);
        q.exec();
        if (q.next()) {
            PortfolioFundClass c;
            c.found = found;
            c.nodo = q.asString(0).trimmed();
            c.descripcion = q.asString(1).trimmed();
            c.tipoCartera = q.asString(2).trimmed();
            return c;
        }
    }
    return {};
}

QString svsEquivalence(const QString& objeto, const QString& codigo, TDateTime fecha) {
    QString equivalencia;
    DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SVS-1835"), objeto, codigo, fecha, equivalencia);
    return equivalencia.trimmed();
}

QString custodyCode(const QString& custodia, TDateTime fecha) {
    if (custodia == QLatin1String("DCV")) return custodia;
    const QString code = svsEquivalence(QStringLiteral("CUSTODIA"), custodia, fecha);
    return code.isEmpty() ? QStringLiteral("EXT") : code;
}

bool acceptedCustodyCode(const QString& code) {
    return code == QLatin1String("EXT") || code == QLatin1String("DCV") || code == QLatin1String("CIA");
}

QString identityName(const QString& codigo) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT RAZON_SOCIAL_PAT FROM YQ_SYS_IDENTIDAD WHERE CODIGO_IDENTIDAD = :codigo"));
    q.bind(QStringLiteral(":codigo"), codigo);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

SplitRut splitRut(const QString& text, bool padded) {
    const int dash = text.indexOf(QLatin1Char('-'));
    const QString before = DM_Comun().ValidaCaracteresCirculares(dash < 0 ? text : text.left(dash)).trimmed();
    SplitRut rut;
    bool ok = false;
    const qlonglong number = before.toLongLong(&ok);
    const qlonglong value = ok ? number : 0;
    rut.numero = padded ? QStringLiteral("%1").arg(value, 9, 10, QLatin1Char('0'))
                        : (value == 0 ? QString() : QString::number(value));
    rut.digito = dash < 0 ? QString() : DM_Comun().ValidaCaracteresCirculares(text.mid(dash + 1, 1)).trimmed();
    return rut;
}

}  // namespace circular1835
