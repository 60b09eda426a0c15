// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/params/WriteOffWindows.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "reports/export/ExportDataSet.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "session/shell/RunningForm.h"
#include "tsa/params/MatrixRowsModel.h"

namespace tsa::params {

namespace {

using Kind = MatrixColumn::Kind;
using Modify = MaintainerOptions::ModifyNeeds;

MaintainerOptions defaultInstruments() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_DefaultInstrumento");
    o.caption = QStringLiteral("Instrumentos en Default General.");
    o.notInListTitle = QStringLiteral("Instrumentos en Default General");
    o.table.table = QStringLiteral("YQ_SUP_CAST_DEFGEN_INST");
    o.table.columns = {{"INSTRUMENTO", "Instrumento", Kind::Text, 10}};
    o.table.rowOrder = QStringLiteral("INSTRUMENTO");
    o.rowsName = QStringLiteral("Tbl_Instrumentos");
    o.editor = MaintainerOptions::Editor::InstrumentLists;
    o.searchButtonName = QStringLiteral("BTN_Busca");
    o.searchDisabledDuringEdit = true;
    return o;
}

MaintainerOptions defaultByClassification() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_CastigoDefault");
    o.caption = QStringLiteral("Default General (Clasificaciones de Riesgo)");
    o.notInListTitle = o.caption;
    o.table.table = QStringLiteral("YQ_SUP_CAS_DEFGEN");
    o.table.columns = {{"CLASIFICACION", "Clasificación", Kind::Text, 10},
                       {"PTJE_CASTIGO", "% Castigo", Kind::Number, 15, 2}};
    o.table.rowOrder = QStringLiteral("CLASIFICACION");
    o.rowsName = QStringLiteral("Tbl_Clasif");
    o.searchButtonName = QStringLiteral("BTN_Busca");
    o.searchDisabledDuringEdit = true;
    o.insertSetsToday = false;
    o.searchClearsKeys = true;
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar una Fecha Desde");
    o.deleteNeedsStartMessage = o.modifyMessage;
    o.rowsStayAfterDelete = true;
    o.rowRemovalAsks = false;
    o.rowRemovalCaption = QStringLiteral("Eliminar");
    return o;
}

MaintainerOptions capitalFactors() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_FactorCapitalMorosidadDeudaGarantia");
    o.caption = QStringLiteral("Factores de Capital MHE por morosidad y relación deuda/garantía");
    o.notInListTitle = QStringLiteral("Procesos");
    o.table.table = QStringLiteral("YQ_SUP_CBR_MRSDAD_DEUDA_GTIA");
    o.table.keyedByInstrument = true;
    o.table.columns = {{"PORC_CAMBIO_DESDE", "Porcentaje Variación Desde", Kind::Number, 12, 2},
                       {"PORC_CAMBIO_HASTA", "Porcentaje Variación Hasta", Kind::Number, 12, 2, true}};
    o.table.rowOrder = QStringLiteral("PORC_CAMBIO_DESDE, PORC_CAMBIO_HASTA");
    o.table.searchOrder = QStringLiteral("FECHA_DESDE DESC");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral(" % Morosidad en relacion a Deuda/Garantia");
    o.modifyNeeds = Modify::Instrument;
    o.modifyMessage = QStringLiteral("Debe Ingresar Instrumento ");
    o.editModeMessage = QStringLiteral("Debe estar en modo de edición");
    return o;
}

RangeDetail capitalFactorMonths() {
    return {{QStringLiteral("YQ_SUP_CBR_MRSDAD_DEUDA_GTIA_D"),
             {{"MESES_DESDE", "Desde", Kind::Number, 10, 2},
              {"MESES_HASTA", "Hasta", Kind::Number, 10, 2, true},
              {"PTJE_CASTIGO", "% Castigo", Kind::Number, 10, 2}},
             QStringLiteral("MESES_DESDE")},
            QStringLiteral("Tbl_Meses"),
            "MesesrestantesafechaMorosidado1",
            QStringLiteral("Meses restantes a fecha Morosidad"),
            QStringLiteral("Frm_FactorCapitalMorosidadDeudaGarantiaDet"),
            QStringLiteral("Meses restantes a la fecha de morosidad"),
            QStringLiteral("PORC_CAMBIO_DESDE"),
            QStringLiteral("Debe ingresar porcentaje variación Desde"),
            QStringLiteral("PORC_CAMBIO_HASTA"),
            QStringLiteral("Debe ingresar porcentaje variación Hasta"),
            QStringLiteral("No se puede eliminar, existen Meses restantes a fecha Morosidad.")};
}

// The write-off of credits by days of delinquency, per instrument and date, with no process.
MaintainerOptions creditDelinquency() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_MatrizMorosidadcreditosF251");
    o.caption = QStringLiteral("Matriz Morosidad Créditos Letra F 251");
    o.notInListTitle = QStringLiteral("Instrumentos");
    o.table.table = QStringLiteral("YQ_SUP_MATRIZ_MOROSIDAD_CRED");
    o.table.withProcess = false;
    o.table.keyedByInstrument = true;
    o.table.startColumn = QStringLiteral("FECHA");
    o.table.withEnd = false;
    o.table.columns = {{"DIAS_DESDE", "Desde", Kind::Number, 10, 0},
                       {"DIAS_HASTA", "Hasta", Kind::Number, 10, 0},
                       {"PORC_CASTIGO", "Porc.Castigo", Kind::Number, 10, 2}};
    o.table.rowOrder = QStringLiteral("DIAS_DESDE");
    o.table.searchOrder = QStringLiteral("FECHA DESC, INSTRUMENTO DESC");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral("Morosidad (días)");
    o.startLabel = QStringLiteral("Fecha Desde ");
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar Fecha Desde ");
    o.instrumentMissingMessage = QStringLiteral("Debe Ingresar Instrumento\nNo se Grabará Registro");
    o.editModeMessage = QStringLiteral("Debe estar en modo de edición");
    return o;
}

MaintainerOptions defaultByDuration() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_Castigo_Duration_New");
    o.caption = QStringLiteral("Default General (Clasif. Riesgo vs Duration)");
    o.notInListTitle = o.caption;
    o.table.table = QStringLiteral("YQ_SUP_CAS_CLARIESGO");
    o.table.withEnd = false;
    o.table.keyCodes = {{QStringLiteral("ed_TipoClasif"), QStringLiteral("TIPO_CLASIF"),
                         QStringLiteral("Tipo Clasif"), QStringLiteral("TIPCLA"),
                         QStringLiteral("Tipo Clasificacion"), QStringLiteral("Debe Ingresar Instrumento"),
                         10, QStringLiteral("¡Tipo Clasificacion Incorrecto!")}};
    o.table.columns = {{"DURATION_DESDE", "Duration Desde", Kind::Number, 12, 4},
                       {"DURATION_HASTA", "Duration Hasta", Kind::Number, 12, 4}};
    o.table.rowOrder = QStringLiteral("DURATION_DESDE");
    o.table.searchOrder = QStringLiteral("FECHA_DESDE DESC, TIPO_CLASIF DESC");
    o.rowsName = QStringLiteral("Tbl_Duration");
    o.modifyNeeds = Modify::StartDate;
    o.modifyMessage = QStringLiteral("Debe Ingresar Fecha Desde ");
    o.editModeMessage = QStringLiteral("Debe estar en modo de edición");
    return o;
}

// The ratings of the type as classified at the start, at 0, when a range has no percentages yet.
void proposeRatings(core::MemTable& rows, const QString& tipo, TDateTime desde) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("SELECT DISTINCT c.CLASIF_SERIE, n.Nro_Riesgo FROM YQ_FIN_CL_RIESGOS c"
                       " LEFT JOIN YQ_FIN_NRO_RIESGOS n ON n.Codigo = c.CLASIF_SERIE"
                       " WHERE c.TIPO_CLASIF = :tipo AND c.F_CLASIF_SERIE = (SELECT MAX(x.F_CLASIF_SERIE) "
                       "FROM YQ_FIN_CL_RIESGOS x"
                       " WHERE x.TIPO_CLASIF = c.TIPO_CLASIF AND x.CLASIF_SERIE = c.CLASIF_SERIE AND "
                       "x.F_CLASIF_SERIE <= :desde)"
                       " ORDER BY n.Nro_Riesgo"));
    q.bind(QStringLiteral(":tipo"), tipo);
    q.bind(QStringLiteral(":desde"), core::ToQDate(desde));
    q.exec();
    rows.clear();
    while (q.next()) {
        rows.append();
        rows.setValue(QStringLiteral("CLASIF_RIESGO"), q.asString(0).trimmed());
        rows.setValue(QStringLiteral("PTJE_CASTIGO"), 0.0);
        rows.post();
    }
}

// The percentages of a range, tied to it by its lower bound alone, the ratings in risk order.
RangeDetail durationPercentages(TFrmMatrizVersion* window) {
    RangeDetail d{
        {QStringLiteral("YQ_SUP_CAS_CLARIESGO_DET"),
         {{"CLASIF_RIESGO", "Clasificacion~Riesgo", Kind::Text, 10, -1, false, nullptr, nullptr, true, false,
           true},
          {"PTJE_CASTIGO", "Porcentaje~Castigo", Kind::Number, 10, 2}},
         QStringLiteral("(SELECT n.Nro_Riesgo FROM YQ_FIN_NRO_RIESGOS n WHERE n.Codigo = CLASIF_RIESGO)")},
        QStringLiteral("Tbl_Porcentajes"),
        "DetalleCastigoDuration",
        QStringLiteral("Detalle de Castigo Duration"),
        QStringLiteral("Frm_Castigo_Duration_New_Det"),
        QStringLiteral("Detalle Default General (Clasif. Riesgo vs Duration)"),
        QStringLiteral("DURATION_DESDE"),
        QStringLiteral("Debe ingresar Duration Desde"),
        QStringLiteral("DURATION_HASTA"),
        QStringLiteral("Debe ingresar Duration Hasta"),
        QStringLiteral("No se puede eliminar, existen Detalle Asociado.")};
    d.upperInKey = false;
    d.saveHeaderFirst = QStringLiteral("Debe Grabar encabezado para entrar al detalle.");
    d.propose = [window](core::MemTable& rows) {
        const VersionKey key = window->currentKey();
        proposeRatings(rows, key.codes.value(0), key.desde);
    };
    return d;
}

MaintainerOptions morosity() {
    MaintainerOptions o;
    o.formName = QStringLiteral("Frm_CastigoMorosidad");
    o.caption = QStringLiteral("Morosidad.");
    o.notInListTitle = QStringLiteral("Morosidad");
    o.table.table = QStringLiteral("YQ_SUP_CAST_MOROSIDAD");
    o.table.keyedByInstrument = true;
    o.table.columns = {
        {"MESES_DESDE", "Mes Desde", Kind::Number, 10},
        {"MESES_HASTA", "Mes Hasta", Kind::Number, 10, -1, true},
        {"PTJE_CASTIGO", "% Castigo", Kind::Number, 15, 2},
        {"VALOR_ASIGNA", "Valor Asigna Primer Flujo", Kind::Text, 10, -1, false, "TIPVALSUP", "Tipo Valor"}};
    o.table.rowOrder = QStringLiteral("MESES_DESDE, MESES_HASTA");
    o.rowsName = QStringLiteral("Tbl_Morosidad");
    o.gridCaption = QStringLiteral("Meses de atraso en pagos de cuotas.");
    o.searchButtonName = QStringLiteral("BTN_Busca");
    o.searchDisabledDuringEdit = true;
    o.insertSetsToday = false;
    o.searchClearsKeys = true;
    o.modifyNeeds = Modify::Instrument;
    o.modifyMessage = QStringLiteral("Debe Ingresar Instrumento ");
    return o;
}

const QString kCodeSuffix = QStringLiteral(", Revise que sea un Codigo valido. ");
const QString kCodigoSuffix = QStringLiteral(", Revise que sea un código valido. ");
const QString kNumberSuffix = QStringLiteral(", Revise que sea un Numero valido. ");

}  // namespace

TFrm_DefaultInstrumento::TFrm_DefaultInstrumento(QWidget* parent)
    : TFrmMatrizVersion(defaultInstruments(), parent) {}

TFrm_CastigoDefault::TFrm_CastigoDefault(QWidget* parent)
    : TFrmMatrizVersion(defaultByClassification(), parent) {
    model_->setReadOnlyColumn(0, true);
}

void TFrm_CastigoDefault::fillNewVersion() {
    Tbl_Filas.clear();
    for (const QString& code : generalCodes(QStringLiteral("SERIES"))) {
        Tbl_Filas.append();
        Tbl_Filas.setValue(QStringLiteral("CLASIFICACION"), code);
        Tbl_Filas.setValue(QStringLiteral("PTJE_CASTIGO"), 0.0);
        Tbl_Filas.post();
    }
}

TFrm_FactorCapitalMorosidadDeudaGarantia::TFrm_FactorCapitalMorosidadDeudaGarantia(QWidget* parent)
    : TFrmMatrizConDetalle(capitalFactors(), capitalFactorMonths(), parent) {}

TFrm_MatrizMorosidadcreditosF251::TFrm_MatrizMorosidadcreditosF251(QWidget* parent)
    : TFrmMatrizVersion(creditDelinquency(), parent) {}

TFrm_Castigo_Duration_New::TFrm_Castigo_Duration_New(QWidget* parent)
    : TFrmMatrizConDetalle(defaultByDuration(), durationPercentages(this), parent),
      T_Errores(QStringLiteral("T_Errores")) {
    setUpLoad(this);
    // The load panel shows on demand.
    // Its template has a button of its own; the rest of the panel shows on demand.
    const auto panel = [this] {
        QList<QWidget*> widgets{carga.FilenameEdit, carga.Lbl_Registro, carga.BtnGenera};
        for (QLabel* l : findChildren<QLabel*>())
            if (l->text() == u"Archivo Lectura :")
                widgets << l;
        return widgets;
    };
    carga.BtnTXT->setVisible(false);
    for (QWidget* w : panel())
        w->setVisible(false);
    auto* botones = new QHBoxLayout;
    BTN_Excel = new QPushButton(QStringLiteral("Excel"), this);
    BTN_Excel->setObjectName(QStringLiteral("BTN_Excel"));
    Btn_Estructura = new QPushButton(QStringLiteral("Estructura Archivo"), this);
    Btn_Estructura->setObjectName(QStringLiteral("Btn_Estructura"));
    Btn_MuestraCarga = new QPushButton(QStringLiteral("Cargar Archivo"), this);
    Btn_MuestraCarga->setObjectName(QStringLiteral("Btn_MuestraCarga"));
    botones->addWidget(BTN_Excel);
    botones->addWidget(Btn_Estructura);
    botones->addWidget(Btn_MuestraCarga);
    botones->addStretch();
    static_cast<QVBoxLayout*>(layout())->insertLayout(1, botones);
    connect(BTN_Excel, &QPushButton::clicked, this, &TFrm_Castigo_Duration_New::BTN_ExcelClick);
    connect(Btn_Estructura, &QPushButton::clicked, this, &TFrm_Castigo_Duration_New::Btn_EstructuraClick);
    connect(Btn_MuestraCarga, &QPushButton::clicked, this, [this, panel] {
        const bool show = carga.FilenameEdit->isHidden();
        for (QWidget* w : panel())
            w->setVisible(show);
    });
}

void TFrm_Castigo_Duration_New::BTN_ExcelClick() {
    // The export lets the window's events through: the window stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    QString sql = QStringLiteral("SELECT * FROM YQ_SUP_CAS_CLARIESGO_DET");
    core::Params params;
    const VersionKey key = currentKey();
    const QString tipo = key.codes.value(0);
    if (!tipo.isEmpty()) {
        sql += QStringLiteral(" WHERE PROCESO = :p AND FECHA_DESDE = :d AND TIPO_CLASIF = :t");
        params = {{QStringLiteral(":p"), key.proceso},
                  {QStringLiteral(":d"), core::ToQDate(key.desde)},
                  {QStringLiteral(":t"), tipo}};
    }
    reports::runShowingFailure(windowTitle(), [&] {
        reports::ExportQuery rows = reports::OpenExportQuery(sql, params);
        RPreview().Genera_Excel_Qry(rows, QStringLiteral("Castigo vs Duration"));
    });
}

void TFrm_Castigo_Duration_New::BtnTXTClick() {
    writeLoadTemplate(
        QStringLiteral("Generación de Archivo"), QStringLiteral("Carga Castigo Duration"),
        QStringLiteral("Carga_CastigoDuration.csv"),
        {{{QStringLiteral("TIPO_CLASIF"), QStringLiteral("FECHA"), QStringLiteral("DURATION_DESDE"),
           QStringLiteral("DURATION_HASTA"), QStringLiteral("CLASIF_RIESGO"), QStringLiteral("PTJE_CASTIGO"),
           QStringLiteral("PROCESO"), QStringLiteral("SE DEBE ELIMINAR ESTA FILA DE LOS TITULOS"),
           QString()}},
         {{QStringLiteral("L"), QStringLiteral("01-01-1900"), QStringLiteral("0"), QStringLiteral("5.9999"),
           QStringLiteral("A+"), QStringLiteral("0.2"), QStringLiteral("NCG445")},
          false}});
}

bool TFrm_Castigo_Duration_New::BtnGeneraClick() {
    // A line starts a new range unless the last good line wrote the same one.
    std::optional<QVariantList> lastRange;
    return loadWithErrorList(
        this, carga.FilenameEdit, carga.Lbl_Registro, T_Errores,
        {QStringLiteral("Carga de Castigo Duration"), QStringLiteral("Errores en Carga de Castigo Duration"),
         7},
        [&](const session::reg::LoadLine& line, core::Database& db) {
            const int n = line.number;
            const QString tipo = line.fields[0].trimmed();
            if (!isGeneralCode(QStringLiteral("TIPCLA"), tipo))
                return lineError(QStringLiteral("Tipo Clasificacion"), n, kCodeSuffix);
            const std::optional<TDateTime> fecha = loadDate(line.fields[1], true);
            if (!fecha)
                return lineError(QStringLiteral("Fecha"), n,
                                 QStringLiteral(", Revise que sea un Fecha valida. "));
            const std::optional<double> desde = loadNumber(line.fields[2]);
            if (!desde)
                return lineError(QStringLiteral("Duration Desde"), n, kNumberSuffix);
            const std::optional<double> hasta = loadNumber(line.fields[3]);
            if (!hasta)
                return lineError(QStringLiteral("Duration Hasta"), n, kNumberSuffix);
            const QString rating = line.fields[4].trimmed();
            if (session::reg::readCodes(
                    QStringLiteral("SELECT CLASIF_SERIE FROM YQ_FIN_CL_RIESGOS WHERE TIPO_CLASIF = :t"
                                   " AND CLASIF_SERIE = :c"),
                    {{QStringLiteral(":t"), tipo}, {QStringLiteral(":c"), rating}})
                    .isEmpty())
                return lineError(QStringLiteral("Clasificacion Riesgo"), n, kCodeSuffix);
            const std::optional<double> ptje = loadNumber(line.fields[5]);
            if (!ptje)
                return lineError(QStringLiteral("Porcentaje de Castigo"), n, kNumberSuffix);
            const QString proceso = line.fields[6].trimmed();
            if (!isGeneralCode(QStringLiteral("TIPPROC"), proceso))
                return lineError(QStringLiteral("codigo Proceso"), n, kCodigoSuffix);
            const QList<QPair<QString, QVariant>> version{
                {QStringLiteral("PROCESO"), proceso},
                {QStringLiteral("FECHA_DESDE"), core::ToQDate(*fecha)},
                {QStringLiteral("TIPO_CLASIF"), tipo},
                {QStringLiteral("DURATION_DESDE"), *desde}};
            const QVariantList range{proceso, *fecha, tipo, *desde, *hasta};
            if (lastRange != range) {
                QList<QPair<QString, QVariant>> header = version;
                header << qMakePair(QStringLiteral("DURATION_HASTA"), QVariant(*hasta));
                deleteAndInsert(db, QStringLiteral("YQ_SUP_CAS_CLARIESGO"), header, header);
                lastRange = range;
            }
            QList<QPair<QString, QVariant>> detail = version;
            detail << qMakePair(QStringLiteral("CLASIF_RIESGO"), QVariant(rating));
            QList<QPair<QString, QVariant>> values = detail;
            values << qMakePair(QStringLiteral("PTJE_CASTIGO"), QVariant(*ptje));
            deleteAndInsert(db, QStringLiteral("YQ_SUP_CAS_CLARIESGO_DET"), detail, values);
            return QString();
        });
}

TFrm_CastigoMorosidad::TFrm_CastigoMorosidad(QWidget* parent) : TFrmMatrizVersion(morosity(), parent) {
    // A row carries either a percentage or a kind of value for its first flow.
    connect(model_, &MatrixRowsModel::cellChanged, this, [this](int row, int column) {
        if (column != 3 || model_->index(row, 3).data().toString().isEmpty())
            return;
        model_->setData(model_->index(row, 2), QStringLiteral("0"));
    });
}

}  // namespace tsa::params
