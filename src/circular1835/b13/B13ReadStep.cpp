// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b13/B13ReadStep.h"

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/WorkRowReadBody.h"
#include "circular1835/b13/B13Selection.h"
#include "circular1835/b13/B13WorkRow.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

const QString kModuloB13 = QStringLiteral("Validacion Bienes Raices");

core::Database& b13Db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// The fifteen amounts converted by the currency's value; the provision is only taken to thousands.
const char* const kConvertedAmounts[] = {"FACTURACION_MES",
                                         "RECAUDACION_MES_ACTUAL",
                                         "RECAUDACION_MESES_ANT",
                                         "RECAUDACION_MES_TOTAL",
                                         "MONTO_SIN_MOROSIDAD",
                                         "MOROSIDAD_MENOR_30_DIAS",
                                         "MOROSIDAD_ENTRE_30_60_DIAS",
                                         "MOROSIDAD_ENTRE_60_90_DIAS",
                                         "MOROSIDAD_ENTRE_90_180_DIAS",
                                         "MOROSIDAD_ENTRE_180_1_ANO",
                                         "MOROSIDAD_MAYOR_A_1_2_ANOS",
                                         "MOROSIDAD_MAYOR_A_2_3_ANOS",
                                         "MOROSIDAD_MAYOR_A_3_4_ANOS",
                                         "MOROSIDAD_MAYOR_A_4_ANOS",
                                         "MOROSIDAD_TOTAL"};

class B13ReadBody : public WorkRowReadBody<B13WorkRow> {
  public:
    explicit B13ReadBody(ErrorList& errores) : errores_(errores) {}

    void setUp(const ReadRun& run) override;
    int count(const ReadRun&) override {
        core::Query q =
            runQuery(QStringLiteral("SELECT COUNT(*) FROM YQ_TEMP_B13_PASO1 WHERE PID = :pid"
                                    " AND FECHA_CREACION = :creacion"));
        q.exec();
        return q.next() ? q.asInt(0) : 0;
    }
    void open(const ReadRun&, core::Query& q) override {
        q.prepare(
            QStringLiteral("SELECT * FROM YQ_TEMP_B13_PASO1 WHERE PID = :pid AND FECHA_CREACION = :creacion"
                           " ORDER BY TIPO_INSTRUMENTO, ROL, UNIDAD, FOLIO_INTERNO, ITEM_OMD"));
        bindRun(q);
        q.exec();
    }
    bool derive(const core::Query& r, ErrorList& errores) override;
    void tearDown(const ReadRun&) override { cleanTemporary(); }

  private:
    void say(const QString& text) {
        if (progress_)
            progress_->setText(text);
    }
    void bindRun(core::Query& q) const {
        q.bind(QStringLiteral(":pid"), pid_);
        q.bindDate(QStringLiteral(":creacion"), creacion_);
    }
    core::Query runQuery(const QString& sql) const {
        core::Query q = b13Db().query();
        q.prepare(sql);
        bindRun(q);
        return q;
    }
    void error(const QString& mensaje) {
        errores_.setHolding(QString(), QString(), QString(), QString());
        errores_.Inserta_Errores(kModuloB13, mensaje);
    }
    void cleanTemporary();
    void checks();
    void convert();
    void regions();

    ErrorList& errores_;
    core::Progress* progress_ = nullptr;
    qint64 pid_ = 0;
    TDateTime creacion_ = 0;
    TDateTime fecha_ = 0;
    QString empresa_;
};

// The run's rows and those of any run left behind more than a day ago.
void B13ReadBody::cleanTemporary() {
    say(QStringLiteral("Limpiando tablas paso"));
    for (const char* table : {"YQ_TEMP_B13_PASO1", "YQ_TEMP_B13_CONTRATO"}) {
        core::Query q = b13Db().query();
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE PID = :pid OR FECHA_CREACION < :limite")
                      .arg(QLatin1String(table)));
        q.bind(QStringLiteral(":pid"), pid_);
        q.bindDate(QStringLiteral(":limite"), core::DateOf(DM_Global_Var().dfecha_hora) - 1);
        q.exec();
    }
}

void B13ReadBody::setUp(const ReadRun& run) {
    // An earlier run of the session may have kept this date's values from before a correction.
    DM_FuncionesMemory().forgetExchangeValues();
    progress_ = run.progress;
    pid_ = run.pid;
    creacion_ = core::DateOf(DM_Global_Var().dfecha_hora);
    fecha_ = run.form.fechaProceso;
    empresa_ = run.empresaUsuario;
    cleanTemporary();

    b13::SelectionRun s;
    s.pid = pid_;
    s.fechaCreacion = creacion_;
    s.fechaProceso = fecha_;
    s.scopeB4 = generator::scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera, run.empresas,
                                   run.carteras, QStringLiteral("b4."), QStringLiteral("B4"));
    s.scopeB1 = generator::scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera, run.empresas,
                                   run.carteras, QStringLiteral("b1."), QStringLiteral("B1"));
    s.deudor = DM_Comun().transaccion_implica(DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("DEUDOR"));
    say(QStringLiteral("Cargando Contratos"));
    b13::cargaContratos(s);
    say(QStringLiteral("Seleccionando Braiz Contratos"));
    b13::seleccionaBraizContratos(s);
    say(QStringLiteral("Seleccionando Arriendos CLEAS"));
    b13::seleccionaArriendosCleas(s);
    say(QStringLiteral("Seleccionando Arriendos MH"));
    b13::seleccionaArriendosMH(s);
    checks();
    say(QStringLiteral("Conversion Monedas"));
    convert();
    regions();
    core::Query dv =
        runQuery(QStringLiteral("UPDATE YQ_TEMP_B13_PASO1 SET DV_ARREN_DEUDOR = '0' WHERE PID = :pid"
                                " AND FECHA_CREACION = :creacion AND COALESCE(RUT_ARREN_DEUDOR, 0) = 0"));
    dv.exec();
}

// The lease units with a contract end that lack their collection record, contract type or activity.
void B13ReadBody::checks() {
    struct Check {
        const char* progress;
        const char* condition;
        bool unit;
        const char* message;
    };
    const Check kChecks[] = {
        {"Validando Arriendos", "FACTURACION_MES IS NULL", true,
         " No tiene registro de recaudación a fecha de cierre"},
        {"Validando Contratos", "(LTRIM(RTRIM(TIPO_CONTRATO)) IS NULL OR LTRIM(RTRIM(TIPO_CONTRATO)) = '')",
         true, " No tiene tiene definido Tipo de Contrato a fecha de cierre"},
        {"Validando Actividad economica", "COALESCE(CODIGO_ACT_ECONOMIC, 0) = 0", false,
         " No tiene tiene definida Actividad Economica a fecha de cierre"},
    };
    for (const Check& c : kChecks) {
        say(QString::fromLatin1(c.progress));
        core::Query q = runQuery(QStringLiteral("SELECT ROL, UNIDAD FROM YQ_TEMP_B13_PASO1 WHERE PID = :pid"
                                                " AND FECHA_CREACION = :creacion AND TIPO_INSTRUMENTO = 'BZ'"
                                                " AND FECHA_VCTO_CONTRATO IS NOT NULL AND ") +
                                 QLatin1String(c.condition) + QStringLiteral(" ORDER BY ROL, UNIDAD"));
        q.exec();
        while (q.next()) {
            QString mensaje = QStringLiteral("Rol : ") + q.asString(0).trimmed();
            if (c.unit)
                mensaje += QStringLiteral(", Unidad ") + q.asString(1).trimmed();
            error(mensaje + QString::fromUtf8(c.message));
        }
    }
}

// Each currency's amounts to thousands of the national currency at its value of the date.
void B13ReadBody::convert() {
    const QString nacional = DM_Comun().moneda_nacional_pais_Usuario(DM_Variables_Menu().sPais_Usuario);
    QStringList monedas;
    core::Query q =
        runQuery(QStringLiteral("SELECT DISTINCT MONEDA_INSTRUM FROM YQ_TEMP_B13_PASO1 WHERE PID = :pid"
                                " AND FECHA_CREACION = :creacion AND MONEDA_INSTRUM IS NOT NULL"
                                " AND MONEDA_INSTRUM <> '$$'"
                                " ORDER BY MONEDA_INSTRUM"));
    q.exec();
    while (q.next()) {
        // A blank currency is no currency: its rows stay as selected.
        if (!q.asString(0).trimmed().isEmpty())
            monedas << q.asString(0);
    }
    q.finish();
    QStringList sets;
    for (const char* column : kConvertedAmounts)
        sets << QStringLiteral("%1 = ROUND(%1 * :valor / 1000.0, 0)").arg(QLatin1String(column));
    sets << QStringLiteral("PROVISION_INCOBRABILIDAD = ROUND(PROVISION_INCOBRABILIDAD / 1000.0, 0)");
    for (const QString& moneda : std::as_const(monedas)) {
        double valor = 0;
        bool encontro = false;
        DM_Leer_Valor_Cambio().leer_valor_cambio2(moneda.trimmed(), nacional, QStringLiteral("BC"), fecha_,
                                                  valor, encontro);
        if (!encontro) {
            error(QStringLiteral("Moneda : ") + moneda.trimmed() +
                  QStringLiteral(" No tiene definida paridad a fecha de cierre :") + core::DateToStr(fecha_));
            valor = 1;
        }
        core::Query u =
            runQuery(QStringLiteral("UPDATE YQ_TEMP_B13_PASO1 SET ") + sets.join(QStringLiteral(", ")) +
                     QStringLiteral(" WHERE PID = :pid AND FECHA_CREACION = :creacion"
                                    " AND MONEDA_INSTRUM = :moneda"));
        u.bind(QStringLiteral(":valor"), valor);
        u.bind(QStringLiteral(":moneda"), moneda);
        u.exec();
    }
}

// Each commune's region and both in the supervisor's codes; the communes with letters that have no
// region are listed by position.
void B13ReadBody::regions() {
    say(QStringLiteral("Buscando Regiones"));
    QStringList comunas;
    core::Query q = b13Db().query();
    q.prepare(
        QStringLiteral("SELECT DISTINCT COMUNA FROM YQ_TEMP_B13_PASO1 WHERE PID = :pid AND COMUNA IS NOT NULL"
                       " ORDER BY COMUNA"));
    q.bind(QStringLiteral(":pid"), pid_);
    q.exec();
    while (q.next())
        comunas << q.asString(0);
    q.finish();
    const auto update = [&](const char* column, const QString& value, const QString& comuna) {
        core::Query u = b13Db().query();
        u.prepare(
            QStringLiteral("UPDATE YQ_TEMP_B13_PASO1 SET %1 = :valor WHERE PID = :pid AND COMUNA = :comuna")
                .arg(QLatin1String(column)));
        u.bind(QStringLiteral(":valor"), value);
        u.bind(QStringLiteral(":pid"), pid_);
        u.bind(QStringLiteral(":comuna"), comuna);
        u.exec();
    };
    QStringList sinRegion;
    for (const QString& c : std::as_const(comunas)) {
        say(QStringLiteral("Buscando Regiones ") + c);
        QString codigo = c;
        bool encontro = true;
        Busca_region_Recursivo(codigo, encontro);
        if (!encontro) {
            if (codigo.startsWith(QLatin1String("Codigo: ")))
                error(codigo);
            else
                sinRegion << c;
            continue;
        }
        QString region;
        bool conRegion = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("REGION"),
                                                    codigo, fecha_, region, conRegion);
        if (!conRegion) {
            error(QStringLiteral(" No existe codigo Equiv(REGION/SVS-1835) Para Region :") + codigo);
            continue;
        }
        update("REGION", region, c);
        QString comuna;
        bool conComuna = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("COMUNA"),
                                                    c.trimmed(), fecha_, comuna, conComuna);
        if (!conComuna) {
            error(QStringLiteral(" No existe codigo Equiv(COMUNA/SVS-1835) Para Comuna :") + c);
            comuna = QStringLiteral("000");
        }
        update("COMUNA", comuna, c);
    }
    say(QStringLiteral("Validando comunas"));
    if (sinRegion.isEmpty())
        return;
    // A commune that is a number may lack a region; one with letters is a wrong code.
    const core::InList lista = core::makeInList(QStringLiteral("sinRegion"), sinRegion);
    const QString letras = b13Db().dialect().kind() == core::DbKind::MsSql
                               ? QStringLiteral("ISNUMERIC(COMUNA) = 0")
                               : QStringLiteral("LOWER(COMUNA) <> UPPER(COMUNA)");
    core::Query s = b13Db().query();
    s.prepare(QStringLiteral("SELECT DISTINCT TIPO_INSTRUMENTO, COMUNA, ROL, FOLIO_INTERNO, ITEM_OMD"
                             " FROM YQ_TEMP_B13_PASO1 WHERE PID = :pid AND COMUNA IN ") +
              lista.sql + QStringLiteral(" AND ") + letras +
              QStringLiteral(" ORDER BY TIPO_INSTRUMENTO, COMUNA, ROL, FOLIO_INTERNO, ITEM_OMD"));
    s.bind(QStringLiteral(":pid"), pid_);
    s.bindAll(lista.params);
    s.exec();
    while (s.next())
        error(QStringLiteral(" ERROR, No existe Region Para Comuna :") + s.asString(1) +
              QStringLiteral(" Folio :") + s.asString(3).trimmed() + QStringLiteral(" Item :") +
              QString::number(s.asDouble(4), 'f', 0) + QStringLiteral(" Rol :") + s.asString(2) +
              QStringLiteral(" Tipo Instrum :") + s.asString(0).trimmed());
}

bool B13ReadBody::derive(const core::Query& r, ErrorList&) {
    const auto text = [&](const char* column) { return r.asString(QString::fromLatin1(column)); };
    const auto number = [&](const char* column) { return r.asDouble(QString::fromLatin1(column)); };
    const QString tipo = text("TIPO_INSTRUMENTO").trimmed();
    say(QStringLiteral("Procesando ") + tipo + QLatin1Char(' ') + text("ROL").trimmed());

    row_.reset();
    row_.EMPRESA = empresa_;
    row_.CARTERA = text("CARTERA").left(10);
    row_.FECHA_PROCESO = fecha_;
    row_.TIPO_INSTRUMENTO = tipo.left(10);
    row_.ROL = text("ROL").left(11);
    QString comuna = text("COMUNA").trimmed();
    while (comuna.startsWith(QLatin1Char('0')))
        comuna.remove(0, 1);
    row_.COMUNA = comuna.left(11);
    // Cut before it is cleaned, as the supervisor's field is.
    row_.NOMBRE_ARREN_DEUDOR = DM_Comun().ValidaCaracteresCirculares(text("NOMBRE_ARREN_DEUDOR").left(60));
    row_.RUT_ARREN_DEUDOR = number("RUT_ARREN_DEUDOR");
    row_.DV_ARREN_DEUDOR = text("DV_ARREN_DEUDOR").left(1);
    row_.CODIGO_ACT_ECONOMIC = number("CODIGO_ACT_ECONOMIC");
    row_.RELACION = text("RELACION").left(2);
    row_.FECHA_VCTO_CONTRATO = r.asDate(QStringLiteral("FECHA_VCTO_CONTRATO"));
    row_.CODIGO_IDENTIFICACION =
        tipo == QLatin1String("BZ")
            ? b13IdentificationCode(text("REGION"), text("COMUNA"), text("ROL"), text("UNIDAD"))
            : text("CODIGO_IDENTIFICACION").left(30);
    row_.FACTURACION_MES = number("FACTURACION_MES");
    row_.RECAUDACION_MES_ACTUAL = number("RECAUDACION_MES_ACTUAL");
    row_.RECAUDACION_MESES_ANT = number("RECAUDACION_MESES_ANT");
    row_.RECAUDACION_MES_TOTAL = number("RECAUDACION_MES_TOTAL");
    row_.MONTO_SIN_MOROSIDAD = number("MONTO_SIN_MOROSIDAD");
    row_.MOROSIDAD_MENOR_30_DIAS = number("MOROSIDAD_MENOR_30_DIAS");
    row_.MOROSIDAD_ENTRE_30_60_DIAS = number("MOROSIDAD_ENTRE_30_60_DIAS");
    row_.MOROSIDAD_ENTRE_60_90_DIAS = number("MOROSIDAD_ENTRE_60_90_DIAS");
    row_.MOROSIDAD_ENTRE_90_180_DIAS = number("MOROSIDAD_ENTRE_90_180_DIAS");
    row_.MOROSIDAD_ENTRE_180_1_ANO = number("MOROSIDAD_ENTRE_180_1_ANO");
    row_.MOROSIDAD_MAYOR_A_1_2_ANOS = number("MOROSIDAD_MAYOR_A_1_2_ANOS");
    row_.MOROSIDAD_MAYOR_A_2_3_ANOS = number("MOROSIDAD_MAYOR_A_2_3_ANOS");
    row_.MOROSIDAD_MAYOR_A_3_4_ANOS = number("MOROSIDAD_MAYOR_A_3_4_ANOS");
    row_.MOROSIDAD_MAYOR_A_4_ANOS = number("MOROSIDAD_MAYOR_A_4_ANOS");
    row_.MOROSIDAD_TOTAL = number("MOROSIDAD_TOTAL");
    row_.PROVISION_INCOBRABILIDAD = number("PROVISION_INCOBRABILIDAD");
    row_.TIPO_BIEN_RAIZ = text("TIPO_BIEN_RAIZ").left(12);
    row_.NUMERO_CUOTAS_VENCIDAS = number("NUMERO_CUOTAS_VENCIDAS");
    row_.CARACTE_REPROGRAMACION = text("CARACTE_REPROGRAMACION").left(3);
    row_.MONTO_TOTAL_REPROGRAMACION = number("MONTO_TOTAL_REPROGRAMACION");
    row_.TOTAL_M2_DISPONIBLES_ARRIENDO = number("TOTAL_M2_DISPONIBLES_ARRIENDO");
    row_.TOTAL_M2_EN_ARRIENDO = number("TOTAL_M2_EN_ARRIENDO");
    row_.TOTAL_M2_NO_ARRENDADOS = number("TOTAL_M2_NO_ARRENDADOS");
    row_.TIPO_CONTRATO = text("TIPO_CONTRATO").left(2);
    row_.VALOR_M2_ARRIENDO = number("VALOR_M2_ARRIENDO");
    row_.VALOR_M2_ESPERADO = number("VALOR_M2_ESPERADO");
    row_.DEUDA_CAPITAL_INT_DEVEN_UM = number("DEUDA_CAPITAL_INT_DEVEN_UM");
    row_.DEUDA_CAPITAL_INT_DEVEN_MC = number("DEUDA_CAPITAL_INT_DEVEN_MC");
    row_.FOLIO_INTERNO = text("FOLIO_INTERNO").left(15);
    row_.ITEM_OMD = number("ITEM_OMD");
    return true;
}

}  // namespace

void Busca_region_Recursivo(QString& codigo, bool& encontro) {
    // A loop in the tree ends as not found after more levels than any real tree has.
    for (int nivel = 0; nivel < 32; ++nivel) {
        const QString buscado = codigo.trimmed();
        core::Query q = b13Db().query();
        q.prepare(
            QStringLiteral("SELECT IN__COD_DESC_DIVIS, IN__COD_PAIS, COD_DESC_DIVISION FROM YQ_SYS_DESC_GEO"
                           " WHERE COD_DESC_DIVISION = :Codigo_Division"));
        q.bind(QStringLiteral(":Codigo_Division"), buscado);
        q.exec();
        if (!q.next()) {
            encontro = false;
            return;
        }
        const QString padre = q.asString(0).trimmed();
        const QString pais = q.asString(1).trimmed();
        const QString division = q.asString(2).trimmed();
        if (q.next()) {
            codigo =
                QStringLiteral("Codigo: ") + buscado + QStringLiteral(" duplicado. Revisar estructura geo");
            encontro = false;
            return;
        }
        if (padre == pais) {
            codigo = division;
            return;
        }
        codigo = padre;
    }
    encontro = false;
}

QString b13IdentificationCode(const QString& region, const QString& comuna, const QString& rol,
                              const QString& unidad) {
    const auto filled = [](const QString& value, int width) {
        return value.trimmed().rightJustified(width, QLatin1Char('0'));
    };
    return (filled(region, 2) + filled(comuna, 3) + filled(QString(rol).remove(QLatin1Char('-')), 11) +
            filled(unidad, 9))
        .left(30);
}

const generator::ReadFile& b13ReadFile() {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B13");
        f.caption = kCaptionGeneracionB13;
        f.workTable = QStringLiteral("YQ_SUP_1835_B13");
        f.missingPortfolio = QStringLiteral("Seleccione una Cartera");
        f.replaceQuestion = QStringLiteral("Generacion de Archivo B13 Ya Existe, Reemplaza");
        f.reading = QStringLiteral("Procesando Archivo B13");
        f.finished = QStringLiteral("Proceso Finalizado");
        f.consolidationSkipsGrupo = true;
        return f;
    }();
    return file;
}

generator::ReadOutcome ejecutaLecturaB13(const generator::Inputs& form, generator::ErrorList& errores,
                                         const generator::ReadOptions& opciones) {
    B13ReadBody body(errores);
    return generator::runReadStep(b13ReadFile(), form, errores, body, opciones);
}

}  // namespace circular1835
