// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/B6ReadStep.h"

#include <QDate>
#include <QHash>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/CountedSelection.h"
#include "circular1835/WorkRowReadBody.h"
#include "circular1835/b3_b4_b6/B6Layout.h"
#include "circular1835/b3_b4_b6/B6WorkRow.h"
#include "generator/GeneratorWriteStep.h"
#include "circular1835/other_investments/OtherInvestmentsRefresh.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

const QString kSvs = QStringLiteral("SVS-1835");

struct Selection {
    QString sql;
    core::Params params;
};

// The register's details of the date in the run's scope, with their head's kind and order item.
Selection selectionB6(const ReadRun& run) {
    Selection s;
    const generator::Scope scope = generator::scopeOf(run, QStringLiteral("d."));
    s.sql = QStringLiteral(
                "SELECT d.EMPRESA, d.CARTERA, d.CODIGO_INVERSION, h.TIPO_INVERSION, d.NEMOTECNICO,"
                " d.UNIDAD_MONETARIA, h.ITEM_ORDEN, d.FECHA_PROCESO, d.COSTO_ACUMULADO, d.DEPRECIACION_ACUM,"
                " d.VALOR_MERCADO, d.PROVISION_VOLUNTARIA, d.VALOR_FINAL, d.PROHIBICION, d.PAIS,"
                " d.CLASIFICACION_RIESGO, d.CUSTODIA, d.CUSTODIA_INV, d.DESCRIPCION_CUSTODIA,"
                " d.SUSCEPTIBLES_DE_CUSTODIA, d.TSA, d.METOD_CLASIF_VALORIZ_EEFF, d.CRITERIO_VALORIZACION,"
                " d.MODELO_VALORACION, d.MODELO_PROPIO_DETERIORO, d.FECHA_INFORME, d.DESCRIPCION_ACTIVOS,"
                " d.CLASIF_RIESGO_PAIS, d.TIPO_ACTIVO, d.REGULADOR, d.COLIGADA_FILIAL_INMOB"
                " FROM YQ_SUP_OTRASINV_DET1835 d JOIN YQ_SUP_OTRASINV1835 h ON h.EMPRESA = d.EMPRESA"
                " AND h.CARTERA = d.CARTERA AND h.CODIGO_INVERSION = d.CODIGO_INVERSION"
                " AND h.UNIDAD_MONETARIA = d.UNIDAD_MONETARIA AND h.TIPO_INVERSION = d.TIPO_INVERSION"
                " AND (h.CUSTODIA = d.CUSTODIA OR (h.CUSTODIA IS NULL AND d.CUSTODIA IS NULL))"
                " WHERE d.FECHA_PROCESO = :fecha") +
            scope.sql;
    s.params.append({QStringLiteral(":fecha"), core::ToQDate(run.form.fechaProceso)});
    s.params << scope.params;
    return s;
}

// The fund columns a portfolio gives its rows.
struct FundClass {
    bool found = false;
    QString fondo, descripcionFondo, nombreCartera;
};

class B6ReadBody : public WorkRowReadBody<B6WorkRow> {
  public:
    void beforeRun(const ReadRun& run, ErrorList& errores) override {
        other_investments::Carga_Otras_Inversiones_Depositables(run.form.fechaProceso, errores);
    }
    void setUp(const ReadRun& run) override {
        fecha_ = run.form.fechaProceso;
        empresaUsuario_ = run.empresaUsuario.trimmed();
        fondos_.clear();
        reguladores_ = B6Regulators{};
        DM_FuncionesMemory().Carga_Valores_Equivalencia(fecha_);
    }
    int count(const ReadRun& run) override {
        const Selection s = selectionB6(run);
        return filas_.open(s.sql, s.params);
    }
    void open(const ReadRun&, core::Query& q) override { filas_.handTo(q); }
    bool nextRow(const ReadRun&, core::Query& q) override { return filas_.nextIn(q); }
    void tearDown(const ReadRun&) override { filas_.close(); }
    bool derive(const core::Query& r, ErrorList& errores) override;

  private:
    QString limpio(const QString& text) const { return DM_Comun().ValidaCaracteresCirculares(text); }
    QString equivalencia(const QString& objeto, const QString& sistema) const {
        QString valor;
        bool found = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(kSvs, objeto, sistema.trimmed(), fecha_, valor, found);
        return found && !valor.trimmed().isEmpty() ? valor.trimmed() : sistema.trimmed();
    }
    const FundClass& fundClass(const QString& cartera);

    TDateTime fecha_ = 0;
    QString empresaUsuario_;
    QHash<QString, FundClass> fondos_;
    B6Regulators reguladores_;
    CountedSelection filas_;
};

// The portfolio's node of 'CLAFON-132', else of 'GRUPO'.
const FundClass& B6ReadBody::fundClass(const QString& cartera) {
    auto it = fondos_.find(cartera);
    if (it != fondos_.end()) return *it;
    FundClass f;
    core::Query p = dmBaseDatos().Conexion_BaseDatos.query();
    p.prepare(QStringLiteral("SELECT DESCRIPCION, TIPO_CARTERA FROM YQ_FIN_CARTERAS"
                             " WHERE COD_EMPRESA = :empresa AND COD_CARTERA = :cartera"));
    p.bind(QStringLiteral(":empresa"), empresaUsuario_);
    p.bind(QStringLiteral(":cartera"), cartera);
    p.exec();
    QString descripcion, tipo;
    if (p.next()) {
        descripcion = p.asString(0).trimmed();
        tipo = p.asString(1).trimmed();
    }
    const auto nodo = [&cartera](const QString& clasificacion, bool& found) {
        core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
        q.prepare(QStringLiteral("SELECT b.DESCRIPCION_NODO FROM YQ_SYS_CLASIF_OBJ a JOIN YQ_SYS_EST_CLA b"
                                 " ON b.CODIGO_OBJETO = a.CODIGO_CLASIF AND b.NODO = a.NODO"
                                 " WHERE a.OBJETO = 'CARTERA' AND a.ELEMENTO = :cartera AND a.CODIGO_CLASIF = :clasif"));
        q.bind(QStringLiteral(":cartera"), cartera);
        q.bind(QStringLiteral(":clasif"), clasificacion);
        q.exec();
        found = q.next();
        return found ? q.asString(0).trimmed() : QString();
    };
    const QString noAplica = QStringLiteral("NO APLICA");
    bool found = false;
    const QString clafon = nodo(QStringLiteral("CLAFON-132"), found);
    if (found) {
        f.found = true;
        f.fondo = limpio(clafon.left(4));
        f.descripcionFondo = limpio(descripcion.left(30));
        f.nombreCartera = noAplica;
    } else {
        const QString grupo = nodo(QStringLiteral("GRUPO"), found);
        if (found) {
            f.found = true;
            f.fondo = grupo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL");
            f.descripcionFondo = noAplica;
            f.nombreCartera = tipo == QLatin1String("SUBCAR") ? limpio(descripcion.left(30)) : noAplica;
        }
    }
    return *fondos_.insert(cartera, f);
}

bool B6ReadBody::derive(const core::Query& r, ErrorList& errores) {
    row_.reset();
    const QString cartera = r.asString(QStringLiteral("CARTERA")).trimmed();
    const QString tipo = r.asString(QStringLiteral("TIPO_INVERSION")).trimmed();
    errores.setHolding(r.asString(QStringLiteral("NEMOTECNICO")).trimmed(), QString(), tipo, QString());
    const FundClass& fondo = fundClass(cartera);
    if (!fondo.found) {
        errores.Inserta_Errores(QStringLiteral("Clasificacion Cartera (CLAFON-132/GRUPO) : "),
                                QStringLiteral("No Existe Clasificacion de cartera ;") + cartera);
        return false;
    }
    const auto text = [&r](const char* column) { return r.asString(QLatin1String(column)); };
    const auto cut = [&](const char* column, int n) { return limpio(text(column).left(n)); };

    row_.EMPRESA = limpio(text("EMPRESA"));
    row_.CARTERA = cartera;
    row_.CODIGO_INVERSION = limpio(text("CODIGO_INVERSION"));
    row_.TIPO_INVERSION = cut("TIPO_INVERSION", 10);
    row_.NEMOTECNICO = limpio(text("NEMOTECNICO"));
    row_.UNIDAD_MONETARIA = limpio(equivalencia(QStringLiteral("MONEDA"), text("UNIDAD_MONETARIA")).left(4));
    row_.ITEM_ORDEN = r.asDouble(QStringLiteral("ITEM_ORDEN"));
    row_.FECHA_PROCESO = r.asDate(QStringLiteral("FECHA_PROCESO"));
    row_.COSTO_ACUMULADO = r.asDouble(QStringLiteral("COSTO_ACUMULADO"));
    row_.DEPRECIACION_ACUM = r.asDouble(QStringLiteral("DEPRECIACION_ACUM"));
    row_.VALOR_MERCADO = r.asDouble(QStringLiteral("VALOR_MERCADO"));
    row_.PROVISION_VOLUNTARIA = r.asDouble(QStringLiteral("PROVISION_VOLUNTARIA"));
    row_.VALOR_FINAL = r.asDouble(QStringLiteral("VALOR_FINAL"));
    row_.PROHIBICION = cut("PROHIBICION", 1);
    row_.PAIS = limpio(equivalencia(QStringLiteral("PAISES"), text("PAIS")).left(2));
    row_.CLASIFICACION_RIESGO = cut("CLASIFICACION_RIESGO", 5);
    row_.FONDO = fondo.fondo;
    row_.DESCRIPCION_FONDO = fondo.descripcionFondo;
    row_.NOMBRE_CARTERA = fondo.nombreCartera;
    row_.Custodia = cut("CUSTODIA", 10);
    row_.Custodia_INV = cut("CUSTODIA_INV", 3);
    if (row_.Custodia_INV == u"EXT") row_.Descripcion_Custodia = cut("DESCRIPCION_CUSTODIA", 60);
    row_.Susceptibles_de_Custodia = cut("SUSCEPTIBLES_DE_CUSTODIA", 1);
    row_.Activo_Margen = QStringLiteral("N");
    row_.TSA = text("TSA").trimmed().startsWith(QLatin1Char('S')) ? QStringLiteral("SI") : QStringLiteral("NO");
    row_.METOD_CLASIF_VALORIZ_EEFF = cut("METOD_CLASIF_VALORIZ_EEFF", 6);
    row_.CRITERIO_VALORIZACION = cut("CRITERIO_VALORIZACION", 2);
    const QString modelo = text("MODELO_VALORACION").trimmed();
    row_.MODELO_VALORACION =
        modelo == QLatin1String("S") || modelo == QLatin1String("SI") ? QStringLiteral("SI") : QStringLiteral("NO");
    QString propio = limpio(text("MODELO_PROPIO_DETERIORO")).trimmed();
    if (propio == QLatin1String("S")) propio = QStringLiteral("SI");
    if (propio == QLatin1String("N")) propio = QStringLiteral("NO");
    row_.MODELO_PROPIO_DETERIORO = propio.left(2);
    row_.FECHA_INFORME = r.asDate(QStringLiteral("FECHA_INFORME"));
    row_.DESCRIPCION_ACTIVOS = cut("DESCRIPCION_ACTIVOS", 100);
    row_.CLASIF_RIESGO_PAIS = cut("CLASIF_RIESGO_PAIS", 4);
    row_.TIPO_ACTIVO = limpio(text("TIPO_ACTIVO").trimmed().left(60));
    row_.REGULADOR = limpio(reguladores_(text("REGULADOR")).left(40));
    row_.COLIGADA_FILIAL_INMOB = cut("COLIGADA_FILIAL_INMOB", 1);
    return true;
}

}  // namespace

const generator::ReadFile& b6ReadFile() {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B6");
        f.caption = kCaptionGeneracionB6;
        f.workTable = QStringLiteral("YQ_SUP_1835_B6");
        f.missingPortfolio = QStringLiteral("Seleccione una Cartera");
        f.noRows = QStringLiteral("No existen datos para procesar Lectura.");
        f.replaceQuestion = QStringLiteral("Generación de Archivo Ya Existe, Reemplaza");
        return f;
    }();
    return file;
}

generator::ReadOutcome ejecutaLecturaB6(const generator::Inputs& form, generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones) {
    B6ReadBody body;
    return generator::runReadStep(b6ReadFile(), form, errores, body, opciones);
}

}  // namespace circular1835
