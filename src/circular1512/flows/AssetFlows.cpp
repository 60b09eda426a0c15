#include "circular1512/flows/AssetFlows.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "core/AnsiTextFile.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "reports/preview/Report.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"
#include "valuation/coupons/CouponTableText.h"

namespace asset_flows {

namespace {

const QString kCaption = QStringLiteral("Informe Flujos de Activos");

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

QString empresaUsuario() { return core::Trim(DM_Variables_Menu().sEmpresa_Usuario); }

// The portfolio condition of the run on alias a: the run id's chosen portfolios of the user's
// company, or the one portfolio typed.
QString condicionCartera(const Parametros& p, const QString& alias, const QString& sufijo, core::Params& params) {
    if (p.bConsolida) {
        params.append({QStringLiteral(":EmpresaZ") + sufijo, empresaUsuario()});
        params.append({QStringLiteral(":Pid") + sufijo, session::RunId()});
        return QStringLiteral(" AND %1.Cartera IN (SELECT z.Cartera FROM YQ_SYS_PARAM_EMPRESA z WHERE z.Empresa = :EmpresaZ%2"
                              " AND z.Pid = :Pid%2)")
            .arg(alias, sufijo);
    }
    params.append({QStringLiteral(":Cartera") + sufijo, p.sCartera});
    return QStringLiteral(" AND %1.cartera = :Cartera%2").arg(alias, sufijo);
}

struct Tramo {
    int posicion = 0;
    TDateTime desde = 0;
    TDateTime hasta = 0;
    QString unidad;
};

// The tranche's flows: sums by portfolio, instrument (or its equivalence) and currency, or each
// flow of the detailed variant.
core::Query consultaTramo(const Parametros& p, const Tramo& t) {
    const bool detallado = p.informe == TipoInforme::Detallado;
    const QString instrumento = p.informe == TipoInforme::PorEquivalencia ? QStringLiteral("a.Instrumento_Equiv")
                                                                         : QStringLiteral("a.Instrumento");
    core::Params params;
    auto filtro = [&](const QString& sufijo) {
        params.append({QStringLiteral(":Fecha_Inicial") + sufijo, core::ToIsoText(t.desde)});
        params.append({QStringLiteral(":Fecha_Final") + sufijo, core::ToIsoText(t.hasta)});
        params.append({QStringLiteral(":Fecha_Proceso") + sufijo, core::ToIsoText(p.dFecha_Cierre)});
        params.append({QStringLiteral(":Empresa") + sufijo, empresaUsuario()});
        QString sql = QStringLiteral(" WHERE a.fecha_vencimiento BETWEEN :Fecha_Inicial%1 AND :Fecha_Final%1"
                                     " AND a.Fecha_proceso = :Fecha_Proceso%1 AND a.Empresa = :Empresa%1")
                          .arg(sufijo) +
                      condicionCartera(p, QStringLiteral("a"), sufijo, params);
        if (!p.sInstrumento.isEmpty()) {
            params.append({QStringLiteral(":Instrumento") + sufijo, p.sInstrumento});
            sql += QStringLiteral(" AND a.instrumento = :Instrumento%1").arg(sufijo);
        }
        return sql;
    };
    QString sql;
    if (detallado) {
        sql = QStringLiteral(
                  "SELECT a.cartera, a.Folio_Interno, a.Item_OMD, a.Instrumento, a.Emisor, b.Serie, b.Fecha_Emision,"
                  " a.Moneda_instrum, a.Fecha_Vencimiento, a.Nominales, a.Valor_Vencimiento, a.Tasa_Compra, a.Tasa_Mercado"
                  " FROM YQ_RES_PROY_VCTOS a JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno = a.Folio_Interno"
                  " AND b.Item_Omd = a.Item_OMD AND b.Transaccion = a.Transaccion AND b.Empresa = a.Empresa"
                  " AND b.Cartera = a.Cartera") +
              filtro(QStringLiteral("1"));
    } else {
        const QString grupo = QStringLiteral(" GROUP BY a.Cartera, %1, a.Moneda_instrum").arg(instrumento);
        const QString valor = p.calce == TipoCalce::AfectosACalce ? QStringLiteral("a.VALOR_Calce")
                                                                  : QStringLiteral("a.VALOR_VENCIMIENTO");
        sql = QStringLiteral("SELECT a.cartera, %1 AS Instrumento, a.Moneda_instrum, SUM(a.Intereses) AS Intereses,"
                             " SUM(a.amortizacion) AS amortizacion, SUM(%2) AS Valor_Vencimiento FROM YQ_RES_PROY_VCTOS a")
                  .arg(instrumento, valor) +
              filtro(QStringLiteral("1"));
        if (p.calce == TipoCalce::AfectosACalce) {
            sql += QStringLiteral(" AND a.Elegible = 'E'");
        } else if (p.calce == TipoCalce::NoElegibles) {
            sql += QStringLiteral(" AND a.Elegible <> 'E'");
        }
        sql += grupo;
        if (p.calce == TipoCalce::NoElegibles) {
            // The part of the eligible flows that the matching does not count.
            sql += QStringLiteral(" UNION SELECT a.cartera, %1 AS Instrumento, a.Moneda_instrum, SUM(a.Intereses),"
                                  " SUM(a.amortizacion), SUM(a.VALOR_VENCIMIENTO - a.VALOR_Calce) FROM YQ_RES_PROY_VCTOS a")
                       .arg(instrumento) +
                   filtro(QStringLiteral("2")) + grupo;
        }
    }
    core::Query q = db().query();
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    return q;
}

// A failed conversion would leave the flow out unseen: it ends the run instead, with its reason.
struct ConversionFallida {
    QString texto;
};

double convierte(const QString& origen, const QString& destino, TDateTime fecha, double monto) {
    double resultado = 0;
    QString modulo;
    QString texto;
    bool ok = true;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(origen, destino, QStringLiteral("BC"), fecha, monto, resultado, modulo,
                                                 texto, ok);
    if (!ok) {
        throw ConversionFallida{texto};
    }
    return resultado;
}

class Grabacion {
  public:
    explicit Grabacion(const Parametros& p) : p_(p), detallado_(p.informe == TipoInforme::Detallado) {}

    void prepara() {
        insert_.emplace(db().query());
        if (detallado_) {
            insert_->prepare(QStringLiteral(
                "INSERT INTO YQ_RES_FLU_DET_ANUAL (EMPRESA, CARTERA, FECHA_CIERRE, FOLIO_INTERNO, ITEM_OMD, FECHA_EMISION,"
                " INSTRUMENTO, EMISOR, SERIE, MONEDA, FECHA_VENCIMIENTO, NOMINALES, TASA_COMPRA, TASA_MERCADO,"
                " VALOR_VENCIMIENTO, ANO_LIMITE, FLUJO_INTERES, FLUJO_AMORT, FLUJO_TOTAL, CODIGO_TRAMO, UNIDAD_MEDIDA,"
                " Fecha_desde, Fecha_Hasta) VALUES (:EMPRESA, :CARTERA, :FECHA_CIERRE, :FOLIO_INTERNO, :ITEM_OMD,"
                " :FECHA_EMISION, :INSTRUMENTO, :EMISOR, :SERIE, :MONEDA, :FECHA_VENCIMIENTO, :NOMINALES, :TASA_COMPRA,"
                " :TASA_MERCADO, :VALOR_VENCIMIENTO, :ANO_LIMITE, :FLUJO_INTERES, :FLUJO_AMORT, :FLUJO_TOTAL,"
                " :CODIGO_TRAMO, :UNIDAD_MEDIDA, :Fecha_desde, :Fecha_Hasta)"));
        } else {
            insert_->prepare(QStringLiteral(
                "INSERT INTO YQ_RES_FLU_ANUAL (EMPRESA, CARTERA, FECHA_CIERRE, INSTRUMENTO, MONEDA, ANO_LIMITE,"
                " FLUJO_INTERES, FLUJO_AMORT, FLUJO_TOTAL, CODIGO_TRAMO, UNIDAD_MEDIDA, fecha_desde, fecha_hasta)"
                " VALUES (:EMPRESA, :CARTERA, :FECHA_CIERRE, :INSTRUMENTO, :MONEDA, :ANO_LIMITE, :FLUJO_INTERES,"
                " :FLUJO_AMORT, :FLUJO_TOTAL, :CODIGO_TRAMO, :UNIDAD_MEDIDA, :fecha_desde, :fecha_hasta)"));
        }
    }

    void tramo(const Tramo& t, const std::function<void(int, int)>& progreso) {
        core::Query q = consultaTramo(p_, t);
        const int columnas = detallado_ ? 13 : 6;
        std::vector<QVariantList> filas;
        while (q.next()) {
            QVariantList fila;
            for (int c = 0; c < columnas; ++c) {
                fila << q.value(c);
            }
            filas.push_back(fila);
        }
        q.finish();
        int hechas = 0;
        for (const QVariantList& f : filas) {
            if (escribe(f, t) && progreso) {
                progreso(++hechas, static_cast<int>(filas.size()));
            }
        }
    }

  private:
    // False: the row converted to nothing and was left out.
    bool escribe(const QVariantList& f, const Tramo& t) {
        const auto texto = [&](int c, int ancho) { return f.at(c).toString().left(ancho); };
        const auto numero = [&](int c) { return f.at(c).toDouble(); };
        core::Query& q = *insert_;
        q.bind(QStringLiteral(":EMPRESA"), empresaUsuario().left(10));
        q.bind(QStringLiteral(":CARTERA"), texto(0, 10));
        q.bindDate(QStringLiteral(":FECHA_CIERRE"), p_.dFecha_Cierre);
        q.bind(QStringLiteral(":ANO_LIMITE"), t.posicion);
        q.bind(QStringLiteral(":CODIGO_TRAMO"), p_.sTramo.left(10));
        q.bind(QStringLiteral(":UNIDAD_MEDIDA"), t.unidad.left(10));
        if (detallado_) {
            const QString moneda = f.at(7).toString();
            double valor = numero(10);
            if (moneda != p_.sMoneda) {
                valor = convierte(moneda, p_.sMoneda, p_.dFecha_Cierre, valor);
                if (valor == 0) {
                    return false;
                }
            }
            q.bind(QStringLiteral(":FOLIO_INTERNO"), texto(1, 15));
            q.bind(QStringLiteral(":ITEM_OMD"), numero(2));
            q.bind(QStringLiteral(":INSTRUMENTO"), texto(3, 10));
            q.bind(QStringLiteral(":EMISOR"), texto(4, 10));
            q.bind(QStringLiteral(":SERIE"), texto(5, 15));
            q.bind(QStringLiteral(":FECHA_EMISION"), f.at(6));
            q.bind(QStringLiteral(":MONEDA"), p_.sMoneda.left(15));
            q.bind(QStringLiteral(":FECHA_VENCIMIENTO"), f.at(8));
            q.bind(QStringLiteral(":NOMINALES"), numero(9));
            q.bind(QStringLiteral(":TASA_COMPRA"), numero(11));
            q.bind(QStringLiteral(":TASA_MERCADO"), numero(12));
            q.bind(QStringLiteral(":VALOR_VENCIMIENTO"), valor);
            q.bind(QStringLiteral(":FLUJO_INTERES"), 0.0);
            q.bind(QStringLiteral(":FLUJO_AMORT"), 0.0);
            q.bind(QStringLiteral(":FLUJO_TOTAL"), valor);
            q.bindDate(QStringLiteral(":Fecha_desde"), t.desde);
            q.bindDate(QStringLiteral(":Fecha_Hasta"), t.hasta);
        } else {
            const QString moneda = f.at(2).toString();
            double intereses = numero(3);
            double amortizacion = numero(4);
            double valor = numero(5);
            if (moneda != p_.sMoneda) {
                intereses = convierte(moneda, p_.sMoneda, p_.dFecha_Cierre, intereses);
                amortizacion = convierte(moneda, p_.sMoneda, p_.dFecha_Cierre, amortizacion);
                valor = convierte(moneda, p_.sMoneda, p_.dFecha_Cierre, valor);
                if (valor == 0) {
                    return false;
                }
            }
            q.bind(QStringLiteral(":INSTRUMENTO"), texto(1, 10));
            q.bind(QStringLiteral(":MONEDA"), p_.sMoneda.left(10));
            q.bind(QStringLiteral(":FLUJO_INTERES"), intereses);
            q.bind(QStringLiteral(":FLUJO_AMORT"), amortizacion);
            q.bind(QStringLiteral(":FLUJO_TOTAL"), valor);
            q.bindDate(QStringLiteral(":fecha_desde"), t.desde);
            q.bindDate(QStringLiteral(":fecha_hasta"), t.hasta);
        }
        q.exec();
        return true;
    }

    const Parametros& p_;
    const bool detallado_;
    std::optional<core::Query> insert_;
};

struct Corchete {
    int veces = 0;
    QString unidad;
};

// The condition of the report and the file on the stored rows (alias a) for the run's key.
QString condicionInforme(const Parametros& p, core::Params& params, bool conEmpresa) {
    QString sql = QStringLiteral(" WHERE a.fecha_cierre = :fecha_cierre");
    params.append({QStringLiteral(":fecha_cierre"), core::ToIsoText(p.dFecha_Cierre)});
    if (p.bConsolida) {
        sql += QStringLiteral(" AND a.empresa IN (SELECT b.empresa FROM YQ_SYS_PARAM_EMPRESA b WHERE b.pid = :pid1"
                              " AND b.empresa = a.empresa) AND a.cartera IN (SELECT b.cartera FROM YQ_SYS_PARAM_EMPRESA b"
                              " WHERE b.pid = :pid2 AND b.cartera = a.cartera)");
        params.append({QStringLiteral(":pid1"), session::RunId()});
        params.append({QStringLiteral(":pid2"), session::RunId()});
    } else {
        sql += QStringLiteral(" AND a.EMPRESA = :EMPRESA AND a.CARTERA = :CARTERA");
        params.append({QStringLiteral(":EMPRESA"), empresaUsuario()});
        params.append({QStringLiteral(":CARTERA"), p.sCartera});
    }
    if (p.bInstrumentoPatron) {
        sql += QStringLiteral(" AND a.Instrumento LIKE :Instrumento");
        params.append({QStringLiteral(":Instrumento"), p.sInstrumento});
    }
    if (conEmpresa) {
        sql += QStringLiteral(" AND a.empresa = :empresa2");
        params.append({QStringLiteral(":empresa2"), empresaUsuario()});
    }
    sql += QStringLiteral(" AND a.codigo_tramo = :codigo_tramo");
    params.append({QStringLiteral(":codigo_tramo"), p.sTramo});
    return sql;
}

// A field of the ";"-separated file, which has no quoting.
QString rellena(const QString& texto, int ancho) {
    return core::SeparatedValue(texto, u";").leftJustified(ancho, QLatin1Char(' '), false);
}

}  // namespace

bool Graba_Tramos(const Parametros& p, const std::function<void(int, int)>& progreso) {
    const bool detallado = p.informe == TipoInforme::Detallado;
    try {
        core::TransactionGuard transaccion(db());
        {
            core::Params params{{QStringLiteral(":fecha_cierre"), core::ToIsoText(p.dFecha_Cierre)},
                                {QStringLiteral(":empresa"), empresaUsuario()},
                                {QStringLiteral(":codigo_tramo"), p.sTramo}};
            const QString sql = QStringLiteral("DELETE FROM YQ_RES_FLU_ANUAL WHERE fecha_cierre = :fecha_cierre"
                                               " AND empresa = :empresa AND codigo_tramo = :codigo_tramo") +
                                condicionCartera(p, QStringLiteral("YQ_RES_FLU_ANUAL"), QString(), params);
            core::Query q = db().query();
            q.prepare(sql);
            q.bindAll(params);
            q.exec();
        }
        if (detallado) {
            // Emptied row by row so that the emptying belongs to the run's transaction.
            db().query().exec(QStringLiteral("DELETE FROM YQ_RES_FLU_DET_ANUAL"));
        }

        std::vector<Corchete> corchetes;
        int total = 0;
        {
            core::Query q = db().query();
            q.prepare(QStringLiteral("SELECT nro_de_veces, unidad_medida FROM YQ_FIN_DET_TRAMOS"
                                     " WHERE codigo_tramifica = :Codigo_Tramos ORDER BY item_orden"));
            q.bind(QStringLiteral(":Codigo_Tramos"), p.sTramo);
            q.exec();
            while (q.next()) {
                corchetes.push_back({static_cast<int>(q.asDouble(0)), core::Trim(q.asString(1))});
                total += static_cast<int>(q.asDouble(0));
            }
        }

        Grabacion grabacion(p);
        grabacion.prepara();
        int posicion = 1;
        TDateTime inicio = p.dFecha_Cierre;
        for (const Corchete& c : corchetes) {
            if (posicion > total) {
                break;
            }
            TDateTime fin = 0;
            DM_Comun().Fechas_Tramos(inicio, c.unidad, c.veces, fin);
            // The first tranche starts on the closing date itself, each later one the day after the
            // end of the one before.
            Tramo t{posicion, posicion > 1 ? inicio + 1 : inicio, fin, c.unidad};
            grabacion.tramo(t, progreso);
            inicio = fin;
            posicion += c.veces;
        }
        transaccion.commit();
        return true;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    } catch (const ConversionFallida& e) {
        core::ui().error(kCaption, e.texto);
    }
    return false;
}

void Prepara_Informe(const Parametros& p, reports::Report& report, QString& sql, core::Params& params) {
    const bool porInstrumento = p.informe == TipoInforme::PorInstrumento || p.informe == TipoInforme::PorEquivalencia;
    params.clear();
    const QString instrumento = porInstrumento ? QStringLiteral("a.Instrumento, ") : QString();
    sql = QStringLiteral("SELECT a.Fecha_desde, a.Fecha_Hasta, a.ano_limite, %1a.Moneda, a.unidad_medida,"
                         " SUM(a.flujo_interes) AS Flujo_interes, SUM(a.flujo_Amort) AS Flujo_amort,"
                         " SUM(a.flujo_Total) AS Flujo_Total FROM YQ_RES_FLU_ANUAL a")
              .arg(instrumento) +
          condicionInforme(p, params, true) +
          QStringLiteral(" GROUP BY a.Fecha_desde, a.Fecha_hasta, a.ano_limite, %1a.Moneda, a.unidad_medida"
                         " ORDER BY a.ano_limite")
              .arg(instrumento);
    report.name = porInstrumento ? QStringLiteral("Informe Flujos Anuales de activos por Instrumentos")
                                 : QStringLiteral("Informe Flujos Anuales de activos");
    report.title = report.name + QLatin1Char(' ') + p.sFecha_Cierre;
    report.setRowsFromSql(sql, params);
    const core::MemTable& filas = report.rows();
    QString unidad;
    QString moneda;
    if (filas.rowCount() > 0) {
        unidad = core::Trim(filas.at(0, "unidad_medida").asString());
        moneda = core::Trim(filas.at(0, "Moneda").asString());
    }
    const QString periodo = unidad == QLatin1String("MES")   ? QStringLiteral("Meses")
                            : unidad == QLatin1String("ANO") ? QStringLiteral("Años")
                                                             : QStringLiteral("Año");
    const QString calce = p.calce == TipoCalce::AfectosACalce ? QStringLiteral("Flujos Afectos a Calce")
                          : p.calce == TipoCalce::NoElegibles ? QStringLiteral("Flujos NO Elegibles")
                                                              : QStringLiteral("Flujos Futuros");
    report.subtitles = {calce, p.sCartera, QStringLiteral("Flujos Expresados en ") + moneda};
    report.columns.clear();
    report.addColumn(QStringLiteral("ano_limite"), periodo, 6, reports::ColumnFormat::Number, 0);
    if (porInstrumento) {
        report.addColumn(QStringLiteral("Instrumento"), QStringLiteral("Instrumento"), 10);
    }
    report.addColumn(QStringLiteral("Flujo_interes"), QStringLiteral("Flujos de Intereses"), 16,
                     reports::ColumnFormat::Number, 4)
        .setTotal();
    report.addColumn(QStringLiteral("Flujo_amort"), QStringLiteral("Flujos de Capital"), 16, reports::ColumnFormat::Number, 4)
        .setTotal();
    report.addColumn(QStringLiteral("Flujo_Total"), QStringLiteral("Flujo Total"), 16, reports::ColumnFormat::Number, 4)
        .setTotal();
    report.printDialog = true;
}

QString Nombre_Archivo(const QString& sDirectorio, const QString& sFecha_Cierre) {
    return QDir(sDirectorio).filePath(QStringLiteral("FL1") + sFecha_Cierre.mid(8, 2) + sFecha_Cierre.mid(3, 2) +
                                      QStringLiteral(".TXT"));
}

bool Genera_Archivo(const Parametros& p, const QString& sArchivo, const std::function<void(int, int)>& progreso) {
    // The run's companies and their chosen portfolios: the user's company when none was chosen.
    QStringList empresas;
    {
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT DISTINCT valor AS Empresa FROM YQ_SYS_PARAM_PROCESO WHERE proceso = :proceso"
                                 " AND parametro = 'EMPRESA'"));
        q.bind(QStringLiteral(":proceso"), QString::number(session::RunId()));
        q.exec();
        while (q.next()) {
            empresas << q.asString(0);
        }
        if (empresas.isEmpty()) {
            empresas << empresaUsuario();
        }
    }
    const core::InList listaEmpresas = core::makeInList(QStringLiteral("emp"), empresas);
    QStringList carteras;
    {
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT z.Cartera FROM YQ_SYS_PARAM_EMPRESA z WHERE z.Empresa IN ") + listaEmpresas.sql +
                  QStringLiteral(" AND z.Pid = :Pid"));
        q.bindAll(listaEmpresas.params);
        q.bind(QStringLiteral(":Pid"), session::RunId());
        q.exec();
        while (q.next()) {
            carteras << q.asString(0);
        }
    }
    const core::InList listaCarteras = core::makeInList(QStringLiteral("car"), carteras);

    core::Params params;
    const QString condicion = condicionInforme(p, params, false);
    core::Query tenencias = db().query();
    tenencias.prepare(QStringLiteral("SELECT DISTINCT a.Folio_interno, a.Item_Omd, a.Instrumento, a.Moneda, a.Emisor,"
                                     " a.Serie, a.Fecha_Emision, a.Nominales, a.Tasa_Compra, a.Tasa_Mercado"
                                     " FROM YQ_RES_FLU_DET_ANUAL a") +
                      condicion + QStringLiteral(" ORDER BY a.Folio_interno, a.Item_omd"));
    tenencias.bindAll(params);
    tenencias.exec();
    struct Tenencia {
        QString folio, emisor, instrumento, serie;
        double item, nominales, tasaCompra, tasaMercado;
        TDateTime emision;
    };
    std::vector<Tenencia> lista;
    while (tenencias.next()) {
        lista.push_back({tenencias.asString(0), tenencias.asString(4), tenencias.asString(2), tenencias.asString(5),
                         tenencias.asDouble(1), tenencias.asDouble(7), tenencias.asDouble(8), tenencias.asDouble(9),
                         tenencias.asDate(6)});
    }
    tenencias.finish();

    core::Params paramsValores;
    QString sqlValores = QStringLiteral("SELECT a.ano_limite, a.Valor_Vencimiento FROM YQ_RES_FLU_DET_ANUAL a"
                                        " WHERE a.Folio_interno = :Folio_interno AND a.item_omd = :item_omd"
                                        " AND a.fecha_cierre = :fecha_cierre");
    paramsValores.append({QStringLiteral(":fecha_cierre"), core::ToIsoText(p.dFecha_Cierre)});
    if (p.bConsolida) {
        sqlValores += QStringLiteral(" AND a.empresa IN ") + listaEmpresas.sql + QStringLiteral(" AND a.cartera IN ") +
                      listaCarteras.sql;
        paramsValores += listaEmpresas.params;
        paramsValores += listaCarteras.params;
    } else {
        sqlValores += QStringLiteral(" AND a.EMPRESA = :EMPRESA AND a.CARTERA = :CARTERA");
        paramsValores.append({QStringLiteral(":EMPRESA"), empresaUsuario()});
        paramsValores.append({QStringLiteral(":CARTERA"), p.sCartera});
    }
    if (p.bInstrumentoPatron) {
        sqlValores += QStringLiteral(" AND a.Instrumento LIKE :Instrumento");
        paramsValores.append({QStringLiteral(":Instrumento"), p.sInstrumento});
    }
    sqlValores += QStringLiteral(" AND a.codigo_tramo = :codigo_tramo ORDER BY a.Ano_limite");
    paramsValores.append({QStringLiteral(":codigo_tramo"), p.sTramo});

    core::AnsiTextFile archivo(sArchivo);
    QString error;
    if (!archivo.open(&error)) {
        core::ui().error(kCaption, error);
        return false;
    }
    QString cabecera = rellena(QStringLiteral("Folio Interno"), 15) + QLatin1Char(';') +
                       rellena(QStringLiteral("Item OMD"), 9) + QLatin1Char(';') + rellena(QStringLiteral("Emisor"), 10) +
                       QLatin1Char(';') + rellena(QStringLiteral("Instrumento"), 10) + QLatin1Char(';') +
                       rellena(QStringLiteral("Serie"), 15) + QLatin1Char(';') +
                       rellena(QStringLiteral("Fecha_Emision"), 10) + QLatin1Char(';') +
                       rellena(QStringLiteral("Nominales"), 25) + QLatin1Char(';') +
                       rellena(QStringLiteral("Tasa_Compra"), 15) + QLatin1Char(';') +
                       rellena(QStringLiteral("Tasa_Mercado"), 15) + QLatin1Char(';');
    for (int i = 1; i <= 1200; ++i) {
        cabecera += rellena(QString::number(i), 10) + QStringLiteral("; ");
    }
    archivo.writeLine(cabecera);

    int hechas = 0;
    for (const Tenencia& t : lista) {
        QString linea = rellena(t.folio, 15) + QLatin1Char(';') +
                        QStringLiteral("%1").arg(static_cast<qint64>(t.item), 9, 10, QLatin1Char('0')) +
                        QLatin1Char(';') + rellena(t.emisor, 10) + QLatin1Char(';') + rellena(t.instrumento, 10) +
                        QLatin1Char(';') + rellena(t.serie, 15) + QLatin1Char(';') +
                        rellena(core::DateToStr(t.emision), 10) + QLatin1Char(';') +
                        rellena(coupons::FloatText(t.nominales), 25) + QLatin1Char(';') +
                        rellena(coupons::FloatText(t.tasaCompra), 15) + QLatin1Char(';') +
                        rellena(coupons::FloatText(t.tasaMercado), 15) + QLatin1Char(';');
        core::Query valores = db().query();
        valores.prepare(sqlValores);
        valores.bindAll(paramsValores);
        valores.bind(QStringLiteral(":Folio_interno"), t.folio);
        valores.bind(QStringLiteral(":item_omd"), t.item);
        valores.exec();
        // One column per period: the periods without a value are written as "0;".
        int esperada = 1;
        while (valores.next()) {
            const int posicion = valores.asInt(0);
            if (posicion < 1193) {
                if (posicion != esperada) {
                    for (; esperada < posicion; ++esperada) {
                        linea += QStringLiteral("0;");
                    }
                    esperada = posicion;
                }
                linea += rellena(coupons::FloatText(valores.asDouble(1)), 25) + QLatin1Char(';');
            }
            ++esperada;
        }
        archivo.writeLine(linea);
        if (progreso) {
            progreso(++hechas, static_cast<int>(lista.size()));
        }
    }
    if (!archivo.commit(&error)) {
        core::ui().error(kCaption, error);
        return false;
    }
    return true;
}

}  // namespace asset_flows
