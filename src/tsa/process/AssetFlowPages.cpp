// The asset-flow pages of the process window's results: the drill-down from instrument to
// operation to flow, Annex 4's table 1A four ways, and their workbooks.

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/fields/TypedField.h"
#include "session/shell/RunningForm.h"
#include "tsa/process/ResultGrid.h"
#include "tsa/process/TFrm_ProcesoNuevoTSA.h"
#include "tsa/reports/MonthGrid.h"

namespace {

const QStringList kTitulosFlujos{QStringLiteral("Instrumento"),
                                 QStringLiteral("Valor Nominal"),
                                 QStringLiteral("Saldo Insoluto"),
                                 QStringLiteral("Valor Flujo Original"),
                                 QStringLiteral("Castigo por Default"),
                                 QStringLiteral("Castigo por Prepago"),
                                 QStringLiteral("Prepagos"),
                                 QStringLiteral("Flujo Ajustado")};

const QStringList kTitulosFolio = QStringList{QStringLiteral("Transacción"), QStringLiteral("Folio Interno"),
                                              QStringLiteral("Item OMD"), QStringLiteral("Nemotécnico")} +
                                  kTitulosFlujos;

const QList<tsa::PaginaResumida> kPaginasResumido{
    tsa::PaginaResumida::Normativo, tsa::PaginaResumida::SinCastigos, tsa::PaginaResumida::CastigoDefault,
    tsa::PaginaResumida::CastigoPrepago};

QTableWidget* grilla(QWidget* padre, const QString& nombre) {
    auto* g = new QTableWidget(padre);
    g->setObjectName(nombre);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    return g;
}

QAction* accion(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* a = new QAction(texto, padre);
    a->setObjectName(nombre);
    return a;
}

// The first column opens the row's next level.
void agregaExpande(QTableWidget& g) {
    g.insertColumn(0);
    g.setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    for (int r = 0; r < g.rowCount(); ++r)
        g.setItem(r, 0, new QTableWidgetItem(QStringLiteral("+")));
    g.resizeColumnToContents(0);
}

// The grid row's record: the grid shows the table's rows in order.
int registro(const core::MemTable& t, int fila) {
    int i = 0;
    for (int r : t.rows())
        if (i++ == fila)
            return r;
    return -1;
}

}  // namespace

void TFrm_ProcesoNuevoTSA::construyeFlujos() {
    auto* detallado = new QWidget(Paginas_Resultados);
    auto* ld = new QVBoxLayout(detallado);
    auto* niveles = new QSplitter(Qt::Vertical, detallado);
    Grilla_Flujos = grilla(niveles, QStringLiteral("Grilla_Flujos"));
    Grilla_Flujos2 = grilla(niveles, QStringLiteral("Grilla_Flujos2"));
    Grilla_Flujos3 = grilla(niveles, QStringLiteral("Grilla_Flujos3"));
    // Each level sits inside its parent's row, a little narrower.
    Grilla_Flujos2->setContentsMargins(46, 0, 0, 0);
    Grilla_Flujos3->setContentsMargins(91, 0, 0, 0);
    ld->addWidget(niveles);
    Paginas_Resultados->addTab(detallado, QStringLiteral("Flujos de Activos Detallado"));

    auto* resumido = new QWidget(Paginas_Resultados);
    auto* lr = new QVBoxLayout(resumido);
    Paginas_Resumido = new QTabWidget(resumido);
    const QStringList paginas{QStringLiteral("Normativo"), QStringLiteral("Sin Castigos"),
                              QStringLiteral("Solo Castigo por Default"),
                              QStringLiteral("Solo Castigo por Prepago"),
                              QStringLiteral("Detalle OTROS(18)")};
    const QStringList nombres{
        QStringLiteral("Grilla_Normativo_Res"), QStringLiteral("Grilla_Sin_Castigo_Res"),
        QStringLiteral("Grilla_Castigo_Default_Res"), QStringLiteral("Grilla_Castigo_Prepago_Res"),
        QStringLiteral("Grilla_Detalle_Otros")};
    for (int i = 0; i < paginas.size(); ++i) {
        QTableWidget* g = grilla(Paginas_Resumido, nombres[i]);
        Grillas_Resumido << g;
        Tablas_Resumido << core::MemTable();
        Paginas_Resumido->addTab(g, paginas[i]);
    }
    lr->addWidget(Paginas_Resumido);
    Paginas_Resultados->addTab(resumido, QStringLiteral("Flujos de Activos Resumido"));

    Excel1 = accion(this, QStringLiteral("Excel1"), QStringLiteral("Excel Pestaña"));
    ExcelDetalle1 = accion(this, QStringLiteral("ExcelDetalle1"), QStringLiteral("Excel Detalle"));
    Excel2 = accion(this, QStringLiteral("Excel2"), QStringLiteral("Excel"));
    Excel3 = accion(this, QStringLiteral("Excel3"), QStringLiteral("Excel"));
    MenuItem4 = accion(this, QStringLiteral("MenuItem4"), QStringLiteral("Excel"));
    connect(Excel1, &QAction::triggered, this, &TFrm_ProcesoNuevoTSA::Excel1Click);
    connect(ExcelDetalle1, &QAction::triggered, this, &TFrm_ProcesoNuevoTSA::ExcelDetalle1Click);
    connect(Excel2, &QAction::triggered, this, &TFrm_ProcesoNuevoTSA::Excel2Click);
    connect(Excel3, &QAction::triggered, this, &TFrm_ProcesoNuevoTSA::Excel3Click);
    connect(MenuItem4, &QAction::triggered, this, &TFrm_ProcesoNuevoTSA::MenuItem4Click);
    const auto menu = [this](QTableWidget* g, QList<QAction*> acciones, bool antes) {
        connect(g, &QWidget::customContextMenuRequested, this, [this, g, acciones, antes](const QPoint& p) {
            if (antes)
                PopupMenu1Popup();
            QMenu m(this);
            m.addActions(acciones);
            m.exec(g->viewport()->mapToGlobal(p));
        });
    };
    menu(Grilla_Flujos, {Excel1, ExcelDetalle1}, true);
    menu(Grilla_Flujos2, {Excel2}, false);
    menu(Grilla_Flujos3, {Excel3}, false);
    for (QTableWidget* g : Grillas_Resumido)
        menu(g, {MenuItem4}, false);
    connect(Grilla_Flujos, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
        if (columna == 0)
            wwExpandButton1BeforeExpand(fila);
    });
    connect(Grilla_Flujos2, &QTableWidget::cellClicked, this, [this](int fila, int columna) {
        if (columna == 0)
            wwExpandButton2BeforeExpand(fila);
    });
}

void TFrm_ProcesoNuevoTSA::leeColumnasAnexo4() {
    try {
        Columnas_Anexo4.read(QStringLiteral("CIR-188"));
    } catch (const tsa::annex4::ColumnError& e) {
        Columnas_Anexo4 = {};
        core::ui().information(QStringLiteral("Creación de tabla Temporal"), e.text);
        return;
    }
    if (!Columnas_Anexo4.ok) {
        core::ui().information(QStringLiteral("Creación de tabla Temporal"),
                               QStringLiteral("No existe definición de columnas en YQ_SYS_PARAM_PROCESO"));
    }
}

tsa::CorridaFlujos TFrm_ProcesoNuevoTSA::corrida() const {
    tsa::CorridaFlujos c;
    c.fecha = session::fields::dateOf(Fecha_Proceso).value_or(0);
    c.cbr = esCbr();
    c.proceso = ed_Cod_proceso->currentText();
    return c;
}

void TFrm_ProcesoNuevoTSA::Fecha_ProcesoChange() {
    resultadosLeidos_ = aporteDetLeido_ = aporteResLeido_ = flujosLeidos_ = resumidoLeido_ = false;
}

void TFrm_ProcesoNuevoTSA::PageControl5Change(bool desdeFechaAnterior) {
    const auto fecha = session::fields::dateOf(Fecha_Proceso);
    if (!fecha || *fecha == 0 || ed_Cod_proceso->currentText().trimmed().isEmpty())
        return;
    // Without an earlier date the comparison takes the last day of the month before.
    const auto anterior = session::fields::dateOf(Ed_Fecha_Ant);
    if (!anterior || *anterior == 0) {
        const QDate d = core::ToQDate(*fecha).addMonths(-1);
        Ed_Fecha_Ant->setText(core::DateToStr(core::EncodeDate(d.year(), d.month(), d.daysInMonth())));
    }
    switch (Paginas_Resultados->currentIndex()) {
        case 0:
            if (!resultadosLeidos_)
                Seleccion_Suficiencia_de_Activos();
            break;
        case 1:
            Seleccion_Flujos_de_Activos_Detallado();
            break;
        case 2:
            if (!resumidoLeido_)
                Seleccion_Flujos_de_Activos_Resumido();
            break;
        case 3:
            if (!aporteDetLeido_)
                Seleccion_Aporte_Detallado();
            if (!aporteResLeido_ || desdeFechaAnterior)
                Seleccion_Aporte_Resumido();
            break;
        default:
            break;
    }
}

void TFrm_ProcesoNuevoTSA::Seleccion_Flujos_de_Activos_Detallado() {
    Grilla_Flujos->setFocus();
    if (flujosLeidos_)
        return;
    try {
        consultaFlujos_ = tsa::Seleccion_Flujos_de_Activos_Detallado(corrida());
        Qry_Flujos = consultaFlujos_.lee();
        tsa::llenaGrilla(*Grilla_Flujos, Qry_Flujos, kTitulosFlujos);
        agregaExpande(*Grilla_Flujos);
        Qry_Flujos2 = Qry_Flujos3 = core::MemTable();
        consultaFlujos2_ = consultaFlujos3_ = {};
        Grilla_Flujos2->clear();
        Grilla_Flujos2->setRowCount(0);
        Grilla_Flujos3->clear();
        Grilla_Flujos3->setRowCount(0);
        flujosLeidos_ = !consultaFlujos_.sql.isEmpty();
        if (Grilla_Flujos->rowCount() == 0)
            avisaSinDatos(QStringLiteral("flujos de activos"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::wwExpandButton1BeforeExpand(int fila) {
    const int r = registro(Qry_Flujos, fila);
    if (r < 0)
        return;
    try {
        consultaFlujos2_ = tsa::Flujos_Por_Folio(
            corrida(), Qry_Flujos.at(r, QStringLiteral("INSTRUMENTO")).value().toString());
        Qry_Flujos2 = consultaFlujos2_.lee();
        tsa::llenaGrilla(*Grilla_Flujos2, Qry_Flujos2, kTitulosFolio, [](int c) { return c == 2 ? 0 : 2; });
        agregaExpande(*Grilla_Flujos2);
        Grilla_Flujos->selectRow(fila);
        Qry_Flujos3 = core::MemTable();
        consultaFlujos3_ = {};
        Grilla_Flujos3->clear();
        Grilla_Flujos3->setRowCount(0);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::wwExpandButton2BeforeExpand(int fila) {
    const int r = registro(Qry_Flujos2, fila);
    if (r < 0)
        return;
    try {
        consultaFlujos3_ = tsa::Flujos_De_Operacion(
            corrida(), Qry_Flujos2.at(r, QStringLiteral("FOLIO_INTERNO")).value().toString(),
            Qry_Flujos2.at(r, QStringLiteral("ITEM_OMD")).value(),
            Qry_Flujos2.at(r, QStringLiteral("TRANSACCION")).value().toString());
        Qry_Flujos3 = consultaFlujos3_.lee();
        tsa::llenaGrilla(*Grilla_Flujos3, Qry_Flujos3, tsa::titulosFlujo(), [](int) { return -1; });
        Grilla_Flujos2->selectRow(fila);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::Seleccion_Flujos_de_Activos_Resumido() {
    const tsa::CorridaFlujos c = corrida();
    const auto muestra = [this](int i) {
        tsa::llenaGrilla(*Grillas_Resumido[i], Tablas_Resumido[i], {},
                         [](int col) { return col == 0 ? 0 : 2; });
    };
    try {
        for (int i = 0; i < kPaginasResumido.size(); ++i) {
            Tablas_Resumido[i] = core::MemTable();
            try {
                Tablas_Resumido[i] = tsa::Flujos_Resumidos(kPaginasResumido[i], c, Columnas_Anexo4);
            } catch (const tsa::FaltaTitulo& f) {
                core::ui().information(QStringLiteral("Tabla 1A (Activos Netos)"),
                                       QStringLiteral("No existe definición de Titulo para columna ") +
                                           QString::number(f.columna));
                muestra(i);
                return;
            }
            muestra(i);
        }
        Tablas_Resumido[4] = tsa::Flujos_Detalle_Otros(c);
        muestra(4);
        resumidoLeido_ = true;
        if (Tablas_Resumido[0].recordCount() == 0)
            avisaSinDatos(QStringLiteral("flujos de activos"));
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    } catch (const tsa::MonthGridError& e) {
        core::ui().error(windowTitle(), e.text);
    } catch (const tsa::annex4::ColumnError& e) {
        core::ui().error(windowTitle(), e.text);
    } catch (const core::MemTableError& e) {
        core::ui().error(windowTitle(), QString::fromUtf8(e.what()));
    }
}

void TFrm_ProcesoNuevoTSA::Borra_Temp_Flujos() {
    try {
        tsa::Borra_Temp_Flujos();
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
}

void TFrm_ProcesoNuevoTSA::closeEvent(QCloseEvent* event) {
    Borra_Temp_Flujos();
    QWidget::closeEvent(event);
}

void TFrm_ProcesoNuevoTSA::PopupMenu1Popup() {
    const int r = registro(Qry_Flujos, Grilla_Flujos->currentRow());
    ExcelDetalle1->setText(
        QStringLiteral("Excel Detalle ") +
        (r < 0 ? QString() : Qry_Flujos.at(r, QStringLiteral("INSTRUMENTO")).value().toString().trimmed()));
}

// The statement's rows, read again, under the titles the grid shows for the table's fields.
void TFrm_ProcesoNuevoTSA::exporta(const tsa::ConsultaFlujos& consulta, const core::MemTable* campos,
                                   const QTableWidget& grilla, const QString& titulo) {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    if (consulta.sql.isEmpty())
        return;
    reports::runShowingFailure(titulo, [&] {
        reports::ExportQuery q = reports::OpenExportQuery(consulta.sql, consulta.params, tsa::kFechasFlujo);
        if (campos) {
            const int desde = grilla.columnCount() - campos->fieldCount();  // past the expand column
            for (int c = 0; c < campos->fieldCount() && desde >= 0; ++c) {
                if (const QTableWidgetItem* h = grilla.horizontalHeaderItem(c + desde))
                    q.display.setLabel(campos->fieldName(c),
                                       h->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
            }
        } else {
            tsa::rotulaFlujos(q.display);
        }
        RPreview().Genera_Excel_Qry(q, titulo);
    });
}

void TFrm_ProcesoNuevoTSA::Excel1Click() {
    exporta(consultaFlujos_, &Qry_Flujos, *Grilla_Flujos, QStringLiteral("Fluijos de Activos - Instrumento"));
}

void TFrm_ProcesoNuevoTSA::ExcelDetalle1Click() {
    const int r = registro(Qry_Flujos, Grilla_Flujos->currentRow());
    if (r < 0)
        return;
    const QString instrumento = Qry_Flujos.at(r, QStringLiteral("INSTRUMENTO")).value().toString();
    exporta(tsa::Flujos_De_Instrumento(corrida(), instrumento), nullptr, *Grilla_Flujos3,
            QStringLiteral("Fluijos de Activos - Detalle ") + instrumento.trimmed());
}

void TFrm_ProcesoNuevoTSA::Excel2Click() {
    exporta(consultaFlujos2_, &Qry_Flujos2, *Grilla_Flujos2, QStringLiteral("Fluijos de Activos - Folio"));
}

void TFrm_ProcesoNuevoTSA::Excel3Click() {
    exporta(consultaFlujos3_, &Qry_Flujos3, *Grilla_Flujos3, QStringLiteral("Fluijos de Activos - Detalle"));
}

void TFrm_ProcesoNuevoTSA::MenuItem4Click() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    const int i = Paginas_Resumido->currentIndex();
    const QString titulo = i < kPaginasResumido.size()
                               ? tsa::tituloResumido(kPaginasResumido[i])
                               : QStringLiteral("Flujos de Activos - Detalle OTROS(18)");
    if (Tablas_Resumido[i].fieldCount() == 0)
        return;
    reports::runShowingFailure(titulo, [&] { RPreview().Genera_Excel_Table(Tablas_Resumido[i], titulo); });
}
