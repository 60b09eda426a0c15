#include "svci/SvciEquityCodes.h"

#include "caches/DM_FuncionesMemory.h"
#include "mutual_runs/MutualErrorList.h"
#include "mutual_runs/StockRfRun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "svci/SvciSql.h"

namespace svci {

using mutual_runs::equivalenciaSuseso;

QString loadEquityCaches(TDateTime fecha) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    mem.Carga_Prohibicion_Emisor_Nemotecnico(fecha);
    mem.Carga_Prohibicion_Folios(fecha);
    mem.Carga_Identidad_Credencial_Mem();
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    return DM_Ayuda_Tipo_Empresas().Default_TipEmp(menu.sEmpresa_Usuario, menu.fItem_Dir_Usuario,
                                                   QStringLiteral("AGENCIACLA"));
}

bool fundTypeAndCurrency(const QString& cartera, const QString& moneda, TDateTime fecha,
                         mutual_runs::MutualErrorList& errores, QString& tipoFondo, QString& monedaEquiv) {
    bool ok = true;
    if (!equivalenciaSuseso(QStringLiteral("TIPOFONDRV"), cartera, fecha, tipoFondo)) {
        errores.Inserta_Errores(QStringLiteral(" Codigo Equivalencia (SUSESO): "),
                                QStringLiteral("No existe Código de Equivalencia Para Cartera ;") + cartera +
                                    QStringLiteral(" Codigo Proceso (TIPOFONDRV)"));
        ok = false;
    }
    if (!equivalenciaSuseso(QStringLiteral("MONEDA"), moneda, fecha, monedaEquiv)) {
        errores.Inserta_Errores(QStringLiteral("Codigo Equivalencia(SUSESO): "),
                                QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + moneda);
        ok = false;
    }
    return ok;
}

bool reportingIssuer(QString& emisor, const QString& nemotecnico, TDateTime fecha,
                     mutual_runs::MutualErrorList& errores, QString& rut) {
    QString emisorSuseso;
    if (equivalenciaSuseso(QStringLiteral("RUTEMI"), emisor.trimmed() + nemotecnico.left(20).trimmed(), fecha,
                           emisorSuseso))
        emisor = emisorSuseso;
    return issuerCredential(emisor, errores, rut);
}

QString riskCategory(const QString& emisor, const QString& instrumento, const QString& serie,
                     const QString& nemotecnico, TDateTime fecha, QString& origen) {
    // Each row searches with an empty rating type.
    QString tipoClasif, clasificacion, pagador;
    double factor = 0;
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(emisor, instrumento, serie, nemotecnico, fecha,
                                                             origen, tipoClasif, false, clasificacion, factor,
                                                             pagador);
    QString categoria;
    if (!equivalenciaSuseso(QStringLiteral("CATRIESGO"), clasificacion.trimmed(), fecha, categoria))
        categoria = QStringLiteral("S/C");
    return categoria;
}

TickerCodes tickerCodes(const QString& nemotecnico, const QString& serie, const QString& instrumento,
                        TDateTime fecha) {
    TickerCodes c;
    if (!equivalenciaSuseso(QStringLiteral("NEMRVAR"), nemotecnico, fecha, c.nemotecnico))
        c.nemotecnico = nemotecnico;
    if (!equivalenciaSuseso(QStringLiteral("NEMSERIE"), nemotecnico, fecha, c.serie))
        c.serie = serie;
    if (!equivalenciaSuseso(QStringLiteral("INSTNEM"),
                            instrumento.trimmed() + QStringLiteral("-") + nemotecnico.trimmed(), fecha,
                            c.instrumento))
        c.instrumento = instrumento;
    return c;
}

TickerMaster tickerMaster(const QString& nemotecnico, TDateTime fecha) {
    TickerMaster m;
    DM_Comun_Gestion().Datos_Nemotecnico(nemotecnico, fecha, m.emisor, m.instrumento, m.serie, m.sector,
                                         m.pais, m.run, m.moneda, m.enMaestro);
    return m;
}

QString fundRun(const QString& run, const QString& instrumento, const QString& nemotecnico, TDateTime fecha,
                const QString& modulo, mutual_runs::MutualErrorList& errores) {
    QString runFondo = run.trimmed();
    const bool fondo = instrumento == QLatin1String("CFM") || instrumento == QLatin1String("CFI");
    if (fondo && runFondo.isEmpty() &&
        !equivalenciaSuseso(QStringLiteral("RUNFONDO"), nemotecnico, fecha, runFondo))
        errores.Inserta_Errores(modulo, QStringLiteral("No existe Run Para Nemotecnico ;") + nemotecnico);
    return runFondo.isEmpty() ? QStringLiteral("000000000-0") : runFondo;
}

bool portfolioCurrency(const QString& empresa, const QString& cartera, QString& moneda) {
    QString descripcion, identidad, prorrateo;
    bool hayCartera = false;
    moneda.clear();
    DM_Carteras().Leer_Cartera(empresa, cartera, descripcion, identidad, moneda, prorrateo, hayCartera);
    moneda = moneda.trimmed();
    return hayCartera;
}

}  // namespace svci
