#include "mutuals_suseso/TFrmCuadrosLimites.h"

#include <QComboBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace mutuals_suseso {

namespace {

mutual_runs::MutualFormValues limitValues(int cuadro) {
    mutual_runs::MutualFormValues v;
    v.objectName = QStringLiteral("FrmCuadro%1").arg(cuadro);
    v.caption = QStringLiteral("Informe Cuadro %1").arg(cuadro);
    v.proceso = QStringLiteral("CUADRO%1").arg(cuadro);
    v.fechaParametro = QStringLiteral("FECHA_CIER");
    v.consolida = false;
    v.carpeta = false;
    return v;
}

const QString kClasif = QStringLiteral("CLASIF");

}  // namespace

MutualLimitForm::MutualLimitForm(const mutual_runs::MutualFormValues& values, CuadroLimites cuadro,
                                 QWidget* parent)
    : mutual_runs::MutualForm(values, parent), cuadro_(cuadro) {
    Cbo_Clasificacion = new QComboBox(this);
    Cbo_Clasificacion->setObjectName(QStringLiteral("Cbo_Clasificacion"));
    Cbo_Clasificacion->setEditable(true);
    Cbo_Clasificacion->setInsertPolicy(QComboBox::NoInsert);
    Cbo_Clasificacion->lineEdit()->setMaxLength(10);
    addInput(QStringLiteral("Clasificación :"), Cbo_Clasificacion);
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(
            QStringLiteral("SELECT CODIGO_OBJETO, DESCRIPCION_OBJETO FROM YQ_SYS_CLASIFICA"
                           " WHERE CODIGO_OBJETO IN ('INSTMUTUAL', 'EMIMUTUAL') ORDER BY CODIGO_OBJETO"));
        q.exec();
        while (q.next()) {
            Cbo_Clasificacion->addItem(q.asString(0).trimmed());
            Cbo_Clasificacion->setItemData(Cbo_Clasificacion->count() - 1, q.asString(1).trimmed(),
                                           Qt::ToolTipRole);
        }
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    }
    Cbo_Clasificacion->setCurrentIndex(-1);
    connect(Cbo_Clasificacion->lineEdit(), &QLineEdit::editingFinished, this,
            &MutualLimitForm::Cbo_ClasificacionNotInList);
    if (cuadro == CuadroLimites::Cuadro4)
        defineT_Cuadro4(resultado);
    else if (cuadro == CuadroLimites::Cuadro5)
        defineT_Cuadro5(resultado);
    else
        defineT_Cuadro6(resultado);
    // No error list: these runs have no row problems.
    BTN_Errores->hide();
    BTN_Informe = addButton("BTN_Informe", QStringLiteral("&Informe"));
    BTN_Informe->setEnabled(false);
    connect(BTN_Informe, &QPushButton::clicked, this, &MutualLimitForm::BTN_InformeClick);
}

void MutualLimitForm::Cbo_ClasificacionNotInList() {
    const QString texto = Cbo_Clasificacion->currentText().trimmed();
    if (texto.isEmpty() || Cbo_Clasificacion->findText(texto) >= 0)
        return;
    core::ui().warning(QStringLiteral("Clasificacion"), QStringLiteral("¡Código Incorrecto!"));
    Cbo_Clasificacion->setEditText(QString());
}

QList<QWidget*> MutualLimitForm::inputs() const {
    return mutual_runs::MutualForm::inputs() << Cbo_Clasificacion;
}

bool MutualLimitForm::runProcess() {
    CuadroLimitesInputs in;
    in.cartera = Combo_Cartera->currentText();
    in.fechaCierre = fechaCierre();
    in.clasificacion = Cbo_Clasificacion->currentText();
    addTableInputs(in);
    FormProgress progress(*this);
    last_ = runCuadroLimites(cuadro_, windowTitle(), in, resultado, progress);
    if (last_.pasoChequeos)
        sObjeto = last_.sObjeto;
    if (last_.foco == mutual_runs::MutualControl::Cartera)
        Combo_Cartera->setFocus();
    if (last_.foco == mutual_runs::MutualControl::Fecha)
        EdFecha_Calculo->setFocus();
    if (last_.foco == mutual_runs::MutualControl::Clasificacion)
        Cbo_Clasificacion->setFocus();
    return last_.fin == mutual_runs::MutualRunOutcome::Fin::Terminado;
}

void MutualLimitForm::runEnded(bool hecho) {
    if (!last_.pasoChequeos)
        return;
    BTN_Informe->setEnabled(hecho);
    if (hecho)
        BTN_InformeClick();
}

void MutualLimitForm::BTN_InformeClick() {
    CuadroLimitesReportInputs in;
    in.cartera = Combo_Cartera->currentText().trimmed();
    if (in.cartera.isEmpty()) {
        core::ui().warning(windowTitle(), QStringLiteral("Debe Seleccionar una Cartera Válida"));
        Combo_Cartera->setFocus();
        return;
    }
    in.fechaCierre = fechaCierre();
    if (in.fechaCierre == core::kNullDate) {
        core::ui().warning(windowTitle(), QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"));
        EdFecha_Calculo->setFocus();
        return;
    }
    in.clasificacion = Cbo_Clasificacion->currentText().trimmed();
    if (cuadro_ == CuadroLimites::Cuadro4 && in.clasificacion.isEmpty()) {
        core::ui().warning(windowTitle(), QStringLiteral("Debe Seleccionar Clasificación Válida"));
        Cbo_Clasificacion->setFocus();
        return;
    }
    in.sObjeto = sObjeto;
    addReportInputs(in);
    showReport([&] {
        switch (cuadro_) {
            case CuadroLimites::Cuadro4:
                return cuadro4Report(resultado, in);
            case CuadroLimites::Cuadro5:
                return cuadro5Report(resultado, in);
            case CuadroLimites::Cuadro6:
                break;
        }
        return cuadro6Report(resultado, in);
    });
}

void MutualLimitForm::restoreChoice(const QString& parametro, const QString& valor) {
    if (parametro == kClasif)
        Cbo_Clasificacion->setEditText(valor);
}

void MutualLimitForm::addChoices(QList<QPair<QString, QString>>& choices) const {
    choices.append({kClasif, Cbo_Clasificacion->currentText().trimmed()});
}

TFrmCuadro4::TFrmCuadro4(QWidget* parent) : MutualLimitForm(limitValues(4), CuadroLimites::Cuadro4, parent) {
    FormShow();
}

TFrmCuadro5::TFrmCuadro5(QWidget* parent) : MutualLimitForm(limitValues(5), CuadroLimites::Cuadro5, parent) {
    FormShow();
}

TFrmCuadro6::TFrmCuadro6(QWidget* parent) : MutualLimitForm(limitValues(6), CuadroLimites::Cuadro6, parent) {
    Grid_Clasificaciones = new QTableWidget(0, 2, this);
    Grid_Clasificaciones->setObjectName(QStringLiteral("Grid_Clasificaciones"));
    Grid_Clasificaciones->setHorizontalHeaderLabels(
        {QStringLiteral("Descripción"), QStringLiteral("Selección")});
    Grid_Clasificaciones->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Grid_Clasificaciones->verticalHeader()->hide();
    Grid_Clasificaciones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_Clasificaciones->setMinimumHeight(90);
    addInput(QString(), Grid_Clasificaciones);
    auto* borra = new QShortcut(QKeySequence::Delete, Grid_Clasificaciones);
    borra->setContext(Qt::WidgetShortcut);
    connect(borra, &QShortcut::activated, this, [this] {
        if (Grid_Clasificaciones->currentRow() >= 0)
            Grid_Clasificaciones->removeRow(Grid_Clasificaciones->currentRow());
    });
    Ed_Porcentaje = new QLineEdit(this);
    Ed_Porcentaje->setObjectName(QStringLiteral("Ed_Porcentaje"));
    Ed_Porcentaje->setMaxLength(3);
    Ed_Porcentaje->setValidator(new QIntValidator(0, 999, Ed_Porcentaje));
    addInput(QStringLiteral("Límite Por Serie :"), Ed_Porcentaje);
    FormShow();
    if (!Cbo_Clasificacion->currentText().trimmed().isEmpty())
        fillGrid(recordados_);
    // A grid of another classification's nodes would select nothing of this one.
    connect(Cbo_Clasificacion, &QComboBox::activated, this, [this] { fillGrid({}); });
}

void TFrmCuadro6::fillGrid(const QList<int>& marcados) {
    const QString clasificacion = Cbo_Clasificacion->currentText().trimmed();
    std::vector<std::pair<int, QString>> nodos;
    try {
        core::Query q(dmBaseDatos().Conexion_BaseDatos);
        q.prepare(
            QStringLiteral("SELECT Nodo, DESCRIPCION_NODO FROM YQ_SYS_EST_CLA WHERE Codigo_Objeto = :c"
                           " AND YQ_Nodo <> 0 ORDER BY Nodo"));
        q.bind(QStringLiteral(":c"), clasificacion);
        q.exec();
        while (q.next())
            nodos.emplace_back(q.asInt(0), q.asString(1));
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
        return;
    }
    if (nodos.empty()) {
        core::ui().information(
            windowTitle(), QStringLiteral("No existe Clasificación de Mutuaria Para Código") + clasificacion);
        return;
    }
    Grid_Clasificaciones->setRowCount(0);
    for (const auto& [nodo, descripcion] : nodos) {
        const int fila = Grid_Clasificaciones->rowCount();
        Grid_Clasificaciones->insertRow(fila);
        auto* texto = new QTableWidgetItem(descripcion.mid(1, 60));
        texto->setData(Qt::UserRole, nodo);
        Grid_Clasificaciones->setItem(fila, 0, texto);
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        marca->setCheckState(marcados.contains(nodo) ? Qt::Checked : Qt::Unchecked);
        Grid_Clasificaciones->setItem(fila, 1, marca);
    }
}

QList<int> TFrmCuadro6::nodosMarcados() const {
    QList<int> nodos;
    for (int fila = 0; fila < Grid_Clasificaciones->rowCount(); ++fila)
        if (Grid_Clasificaciones->item(fila, 1)->checkState() == Qt::Checked)
            nodos << Grid_Clasificaciones->item(fila, 0)->data(Qt::UserRole).toInt();
    return nodos;
}

void TFrmCuadro6::restoreChoice(const QString& parametro, const QString& valor) {
    MutualLimitForm::restoreChoice(parametro, valor);
    if (parametro == QLatin1String("PORCENTAJE"))
        Ed_Porcentaje->setText(valor);
    bool numero = false;
    const int nodo = valor.toInt(&numero);
    if (parametro == QLatin1String("NODO") && numero)
        recordados_ << nodo;
}

void TFrmCuadro6::addChoices(QList<QPair<QString, QString>>& choices) const {
    MutualLimitForm::addChoices(choices);
    choices.append({QStringLiteral("PORCENTAJE"), Ed_Porcentaje->text()});
    for (int nodo : nodosMarcados())
        choices.append({QStringLiteral("NODO"), QString::number(nodo)});
}

QList<QWidget*> TFrmCuadro6::inputs() const {
    return MutualLimitForm::inputs() << Ed_Porcentaje;
}

void TFrmCuadro6::addTableInputs(CuadroLimitesInputs& in) const {
    in.nodosGrilla = Grid_Clasificaciones->rowCount();
    in.nodosMarcados = nodosMarcados();
}

void TFrmCuadro6::addReportInputs(CuadroLimitesReportInputs& in) const {
    in.limiteSerie = Ed_Porcentaje->text();
    for (int fila = 0; fila < Grid_Clasificaciones->rowCount(); ++fila)
        if (Grid_Clasificaciones->item(fila, 1)->checkState() == Qt::Checked)
            in.nodos << Grid_Clasificaciones->item(fila, 0)->text();
}

}  // namespace mutuals_suseso
