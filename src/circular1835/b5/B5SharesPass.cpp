// unity-build: separate (its file-local names repeat those of a file beside it)
// Type 3 of the B5 read step: foreign shares and funds from the B1 and B2 work tables, and the
// national funds that invest mostly abroad.
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b5/B5ReadBody.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/lookups/DM_Comun_Gestion.h"
#include "session/lookups/DM_Holding_Empresas.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"

namespace circular1835::b5 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSvs = QStringLiteral("SVS-1835");

bool isOneOf(const QString& value, std::initializer_list<const char*> codes) {
    for (const char* code : codes)
        if (value == QLatin1String(code))
            return true;
    return false;
}

bool esAccion(const QString& tipo) {
    return isOneOf(tipo, {"ACE", "ACEOIND", "ACEOIED"});
}
bool esFondoP(const QString& tipo) {
    return isOneOf(tipo, {"CFIIE", "CFIIP", "CFIIEOIND", "CFIIEOIED"});
}
// The funds with no exchange of their own.
bool esFondoSinBolsa(const QString& tipo) {
    return isOneOf(tipo, {"CFM", "CFMOIND", "CFMOIED", "CFI", "CFIOIND", "CFIOIED", "CFMIE", "CFMIEOIND",
                          "CFMIEOIED", "CFIC"});
}
bool esOtroFondo(const QString& tipo) {
    return esFondoSinBolsa(tipo) ||
           isOneOf(tipo, {"CFME", "CFIE", "CFIEOIND", "CFIEOIED", "CFICE", "CFICEOIND", "CFICEOIED"});
}

// The latest 'PART-EXT' price of the ticker up to the date is above 60: a national fund investing
// mostly abroad.
QString participacionExtranjera(const QString& param) {
    return QStringLiteral(
               " AND EXISTS (SELECT 1 FROM YQ_FIN_PRECIOS i WHERE i.Nemotecnico = a.Nemotecnico"
               " AND i.Tipo_Precio = 'PART-EXT' AND i.Precio > 60 AND i.Fecha_Precio = (SELECT "
               "MAX(j.Fecha_Precio)"
               " FROM YQ_FIN_PRECIOS j WHERE j.Nemotecnico = a.Nemotecnico AND j.Tipo_Precio = 'PART-EXT'"
               " AND j.Fecha_Precio <= ") +
           param + QStringLiteral("))");
}

// The investment motive of the ticker's latest motive row of the company's operations of the
// transaction in force at the date, any portfolio; empty when none.
QString Busca_Motivo_Inversion_RV(const QString& sEmpresa, const QString& sTransaccion,
                                  const QString& sNemotecnico, TDateTime dFecha) {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT m.Cod_Motivo FROM YQ_TRA_OMD_MOTIVO m JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = m.Empresa"
        " AND b.Transaccion = m.Transaccion AND b.Folio_Interno = m.Folio_Interno AND b.Item_Omd = m.Item_Omd"
        " WHERE m.Empresa = :Empresa AND m.Transaccion = :Transaccion AND b.Nemotecnico = :Nemotecnico"
        " AND m.Fecha_Desde <= :Desde AND (m.Fecha_Hasta IS NULL OR m.Fecha_Hasta >= :Hasta)"
        " ORDER BY m.Fecha_Desde DESC, m.Folio_Interno DESC"));
    q.bind(QStringLiteral(":Empresa"), sEmpresa.trimmed());
    q.bind(QStringLiteral(":Transaccion"), sTransaccion.trimmed());
    q.bind(QStringLiteral(":Nemotecnico"), sNemotecnico.trimmed());
    q.bindDate(QStringLiteral(":Desde"), dFecha);
    q.bindDate(QStringLiteral(":Hasta"), dFecha);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

}  // namespace

// The closing prices of the date, read once; a ticker without one has no entry.
std::optional<B5ReadBody::PrecioCierre> B5ReadBody::precioCierre(const QString& nemotecnico) const {
    if (!cierres_) {
        QHash<QString, std::optional<PrecioCierre>> precios;
        core::Query q = db().query();
        q.setDirect(true);
        q.prepare(
            QStringLiteral("SELECT Nemotecnico, Precio, Moneda FROM YQ_FIN_PRECIOS"
                           " WHERE Fecha_Precio = :fecha AND Tipo_Precio = 'CIERRE'"));
        q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha_));
        q.exec();
        while (q.next()) {
            PrecioCierre p;
            p.hay = !q.isNull(2);
            p.moneda = q.asString(2);
            // A price the look-up would refuse is left to it.
            precios.insert(sinBlancosFinales(q.asString(0)), !p.hay || numeroLlano(q, 1, p.precio)
                                                                 ? std::optional<PrecioCierre>(p)
                                                                 : std::nullopt);
        }
        cierres_ = std::move(precios);
    }
    const auto it = cierres_->constFind(sinBlancosFinales(nemotecnico));
    if (it == cierres_->cend())
        return PrecioCierre{};
    if (*it && !(*it)->hay)
        return PrecioCierre{};
    return *it;
}

// The exchange of each company's latest operation of the transaction on each ticker up to the
// date that is not annulled, read once; empty when none.
QString B5ReadBody::bolsaRv(const QString& empresa, const QString& nemotecnico) const {
    if (!bolsas_) {
        QHash<QString, QString> bolsas;
        core::Query q = db().query();
        q.setDirect(true);
        q.prepare(QStringLiteral(
            "SELECT a.Empresa, b.Nemotecnico, a.Codigo_Bolsa FROM YQ_TRA_OMD a JOIN YQ_TRA_OMD_DET_RF b"
            " ON b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion AND b.Folio_Interno = "
            "a.Folio_Interno"
            " WHERE a.Transaccion = 'CRV' AND a.Fecha_Operacion <= :Fecha AND NOT EXISTS (SELECT 1"
            " FROM YQ_CTR_ANULACION z WHERE z.Empresa = a.Empresa AND z.Transaccion = a.Transaccion"
            " AND z.Folio = a.Folio_Interno) ORDER BY a.Fecha_Operacion DESC, a.Folio_Interno DESC"));
        q.bindDate(QStringLiteral(":Fecha"), fecha_);
        q.exec();
        while (q.next()) {
            const QString clave =
                sinBlancosFinales(q.asString(0)) + QChar(0x1f) + sinBlancosFinales(q.asString(1));
            if (!bolsas.contains(clave))
                bolsas.insert(clave, q.asString(2).trimmed());
        }
        bolsas_ = std::move(bolsas);
    }
    return bolsas_->value(sinBlancosFinales(empresa.trimmed()) + QChar(0x1f) +
                          sinBlancosFinales(nemotecnico.trimmed()));
}

B5ReadBody::Selection B5ReadBody::sharesSelection(const ReadRun& run) const {
    Selection out;
    QStringList partes;
    for (int parte = 1; parte <= 4; ++parte) {
        const bool b1 = parte <= 2;
        const bool nacional = parte == 2 || parte == 4;
        const QString sufijo = QString::number(parte);
        const generator::Scope s =
            generator::scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera, run.empresas,
                               run.carteras, QStringLiteral("a."), sufijo);
        const core::InList fondos =
            core::makeInList(QStringLiteral("fondo3_") + sufijo + QLatin1Char('_'), kFondosB5);
        const QString fecha = QStringLiteral(":Fecha") + sufijo;
        // Each part's columns under the row's names, in the row's order; the rest are the table's own.
        QHash<QString, QString> expresiones = {{QStringLiteral("Pais"), QStringLiteral("b.Pais")},
                                               {QStringLiteral("Moneda_Instrum"), QStringLiteral("b.Moneda")}};
        if (b1) {
            expresiones.insert({{QStringLiteral("Moneda"), QStringLiteral("a.Moneda_Equiv")},
                                {QStringLiteral("Tipo"), QStringLiteral("'B1'")},
                                {QStringLiteral("Precio_Mdo"), QStringLiteral("0")},
                                {QStringLiteral("Valor_Mercado"), QStringLiteral("SUM(a.Valor_Final_MC)")},
                                {QStringLiteral("Valor_Final"), QStringLiteral("SUM(a.Valor_Final_MC)")},
                                {QStringLiteral("Unidades"), QStringLiteral("SUM(a.Valor_Nominal)")},
                                {QStringLiteral("Valor_Costo"), QStringLiteral("0")},
                                {QStringLiteral("Run_txt"), QStringLiteral("'0        '")},
                                {QStringLiteral("Dv_Run_txt"), QStringLiteral("' '")},
                                {QStringLiteral("Clasificacion_Riesgo"), QStringLiteral("a.Clasif_Riesgo_Cierre")},
                                {QStringLiteral("Unidades_en_Margen"), QStringLiteral("0")},
                                {QStringLiteral("Precio_Libro"), QStringLiteral("0")},
                                {QStringLiteral("Valor_Libro"), QStringLiteral("0")},
                                {QStringLiteral("Precio_Super"), QStringLiteral("0")},
                                {QStringLiteral("ACTIVO_RESPALDA_FONDO"), QStringLiteral("a.Tipo_Fondo")}});
            if (nacional)
                expresiones.insert(QStringLiteral("Dv_Rut_txt"), QStringLiteral("a.Dv_txt"));
            else
                expresiones.insert({{QStringLiteral("Rut_txt"), QStringLiteral("'0        '")},
                                    {QStringLiteral("Dv_Rut_txt"), QStringLiteral("' '")}});
        } else {
            expresiones.insert({{QStringLiteral("EMISOR"), QStringLiteral("'          '")},
                                {QStringLiteral("Tipo"), QStringLiteral("'B2'")},
                                {QStringLiteral("Dv_Rut_txt"), QStringLiteral("a.Dv_txt")},
                                {QStringLiteral("Clasificacion_Inversion"), QStringLiteral("' '")},
                                {QStringLiteral("Precio_Libro"), QStringLiteral("c.Valor_Libro")},
                                {QStringLiteral("Precio_Super"), QStringLiteral("c.Valor_Super")}});
        }
        QString sql = QStringLiteral("SELECT ") +
                      core::selectColumns(FilaAccion::table(), QStringLiteral("a."), expresiones);
        if (b1) {
            sql += QStringLiteral(" FROM YQ_SUP_1835_B1 a, YQ_FIN_NEM_RVARI b WHERE a.Fecha_Proceso = ") +
                   fecha +
                   (nacional ? QStringLiteral(" AND a.Pais_Emisor = 'CL'")
                             : QStringLiteral(" AND a.Pais_Emisor <> 'CL'")) +
                   QStringLiteral(" AND a.Instrumento_Equiv IN ") + fondos.sql +
                   QStringLiteral(" AND b.Codigo_Nemotecnico = a.Nemotecnico") +
                   (nacional ? participacionExtranjera(fecha + QStringLiteral("p")) : QString()) + s.sql +
                   QStringLiteral(
                       " GROUP BY a.EMPRESA, a.CARTERA, b.Pais, a.Nemotecnico, a.Moneda_Equiv, b.Moneda, "
                       "a.Prohibicion,"
                       " a.Tipo_Fondo, a.Descripcion_Fondo, a.Nombre_Cartera, a.Activo_Margen, a.Instrumento,"
                       " a.Instrumento_Equiv, a.EMISOR, a.Serie, a.Clasif_Riesgo_Cierre, a.Relacionado,"
                       " a.Clasificacion_Inversion, a.Custodia") +
                   (nacional ? QStringLiteral(", a.Rut_txt, a.Dv_txt") : QString());
        } else {
            sql += QStringLiteral(" FROM YQ_SUP_1835_B2 a, YQ_FIN_NEM_RVARI b, YQ_RES_VALORIZA_RV c WHERE "
                                  "a.Fecha_Proceso = ") +
                   fecha +
                   (nacional ? QStringLiteral(" AND a.Pais = 'CL' AND a.Instrumento_Equiv IN ") + fondos.sql
                             : QStringLiteral(" AND a.Pais <> 'CL'")) +
                   QStringLiteral(
                       " AND b.Codigo_Nemotecnico = a.Nemotecnico AND c.Fecha_Cierre = a.Fecha_Proceso"
                       " AND c.Nemotecnico = a.Nemotecnico AND c.Cartera = a.Cartera AND c.Empresa = "
                       "a.Empresa") +
                   (nacional ? participacionExtranjera(fecha + QStringLiteral("p")) : QString()) + s.sql;
        }
        partes << sql;
        out.params << s.params;
        if (b1 || nacional)
            out.params << fondos.params;
        out.params.append({fecha, core::ToQDate(fecha_)});
        if (nacional)
            out.params.append({fecha + QStringLiteral("p"), core::ToQDate(fecha_)});
    }
    out.sql = partes.join(QStringLiteral(" UNION "));
    return out;
}

// The issuer's abbreviated trade name and the words of the ticker's description that tell it apart.
bool B5ReadBody::nombreEmisor(const QString& emisor, const QString& nemotecnico, ErrorList& errores,
                              QString& nombre) {
    const QString razon = nombreIdentidad(emisor, true);
    if (razon.isEmpty()) {
        errores.Inserta_Errores(QStringLiteral("Datos Emisor : "),
                                QStringLiteral("No existe Razon Social, para Emisor ") + emisor);
        return false;
    }
    const FilaRvari fila = filaRvari(nemotecnico);
    if (!fila.hay || fila.descripcionNula) {
        errores.Inserta_Errores(
            QStringLiteral("Datos Nemotécnico : "),
            QStringLiteral(" Error Nemotécnico ") + nemotecnico + QStringLiteral(" No Definido"));
        return false;
    }
    nombre = leeUnaVez(nombres_, razon + QChar(0x1f) + fila.descripcion, [&] {
        return nombreEmisorB5(razon, fila.descripcion, [this](const QString& palabra) {
            return equivalencia(QStringLiteral("EMISORB5"), palabra);
        });
    });
    return true;
}

bool B5ReadBody::deriveShares(const FilaAccion& r, ErrorList& errores) {
    B5SharesRow& o = row3_;
    o = B5SharesRow{};
    TdmComunInversiones& inv = DM_ComunInversiones();
    TDM_Comun_Gestion& gestion = DM_Comun_Gestion();
    const QString empresa = r.EMPRESA, cartera = r.CARTERA, nemo = r.Nemotecnico.str();
    const QString instrumento = r.Instrumento.str(), instrumentoEquiv = r.Instrumento_Equiv.str();
    const QString emisorFila = r.EMISOR.str(), tipo = r.Tipo, paisFila = r.Pais;
    const QString serie = r.Serie;
    errores.setHolding(nemo, emisorFila, instrumento, serie);

    QString metodo = hayMetodoEeff_ ? metodoEeff_ : QStringLiteral("VR");
    double costo = 0, valorCuota = 0, valorLibro = 0, precioUnitario = 0, valorBursatil = 0;

    QString moneda = r.Moneda_Instrum;
    QString codigoMoneda = r.Moneda;
    QString run = r.Run_txt, dvRun = r.Dv_Run_txt;
    if (tipo == QLatin1String("B1") && paisFila.trimmed() == QLatin1String("CL") &&
        !isOneOf(instrumento, {"ACC", "ACCR", "ACCOIND", "ACCOIED", "ADR", "ADRN"})) {
        QString identidad, inst, ser, sector, pais, runCompleto, monedaNem;
        bool found = false;
        gestion.Datos_Nemotecnico(nemo, fecha_, identidad, inst, ser, sector, pais, runCompleto, monedaNem,
                                  found);
        moneda = monedaNem;
        if (runCompleto.trimmed().isEmpty()) {
            errores.Inserta_Errores(QStringLiteral("Datos Instrumento : "),
                                    QStringLiteral(" No existe RUN,Instrumento ") + instrumento +
                                        QStringLiteral(" Nemotécnico :") + nemo);
            return false;
        }
        const qsizetype guion = runCompleto.indexOf(QLatin1Char('-'));
        QString numero = limpio(guion < 0 ? runCompleto : runCompleto.left(guion)).trimmed();
        if (numero.isEmpty())
            numero = QStringLiteral("0");
        run = QStringLiteral("%1").arg(numero.toLongLong(), 9, 10, QLatin1Char('0'));
        dvRun = guion < 0 ? QString() : limpio(runCompleto.mid(guion + 1, 1));
    }
    if (isOneOf(instrumento, {"CFM", "CFMRF"})) {
        const QString unidad = leeUnaVez(unidadesMoneda_, r.Moneda_Instrum, [&] {
            QString tipoMoneda, descripcionMoneda, conversion;
            DM_Ayuda_Monedas().Datos_Moneda(r.Moneda_Instrum, tipoMoneda, descripcionMoneda, conversion);
            return conversion;
        });
        if (!equivalenciaMem(kSvs, QStringLiteral("MONEDA"), unidad, codigoMoneda)) {
            errores.Inserta_Errores(
                QStringLiteral("Equivalencia(SVS-1835): "),
                QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + r.Moneda_Instrum);
            return false;
        }
    }
    const bool tsa =
        b5_.tsaCfm ||
        (puedeTener(QStringLiteral("SELECT d.Nemotecnico FROM YQ_SUP_TSA_INCLUYE t JOIN YQ_TRA_OMD_DET_RF d"
                                   " ON d.Empresa = t.Empresa AND d.Transaccion = t.Transaccion"
                                   " AND d.Folio_Interno = t.Folio_Interno AND d.Item_Omd = t.Item_Omd"
                                   " WHERE t.Fecha_Cierre = :fecha"),
                    nemo, {{QStringLiteral(":fecha"), core::ToQDate(core::DateOf(b5_.fechaTsa))}}) &&
         inv.Existe_en_TSA(b5_.fechaTsa, QString(), QString(), QString(), 0, nemo, bProcesoTsa_,
                           procesoTsa_));

    QString tipoEmisor, descripcion, paisDelEmisor;
    bool found = false;
    if (!emisorFila.isEmpty()) {
        identidades_.Tipo_Emisor_Mem(emisorFila, fecha_, tipoEmisor, descripcion, found);
        if (!found)
            tipoEmisor.clear();
        paisDelEmisor = paisEmisor(emisorFila);
    }
    QString tipoB5;
    if (!identidades_.Busca_Equivalencia_Instrum_Mem(kSvs, instrumento, tipoEmisor, fecha_, serie.trimmed(),
                                                     emisorFila, paisDelEmisor, tipoB5))
        tipoB5 = equivalencia(QStringLiteral("B5"), instrumento);
    tipoB5 = tipoB5.trimmed();
    if (tipoB5.isEmpty()) {
        errores.Inserta_Errores(QStringLiteral(" Equiv.(SVS-1835): "),
                                QStringLiteral("No existe Equiv.(\"B5\") Instrumento :") + instrumento);
        return false;
    }
    QString nemoReportado = nemo;
    const QString nemoB5 = equivalencia(QStringLiteral("B5"), nemo);
    if (!nemoB5.trimmed().isEmpty())
        nemoReportado = nemoB5;

    QString indice, presencia;
    double valorFinal = r.Valor_Final;
    if (!esAccion(tipoB5)) {
        indice = QStringLiteral("NTP");
        if (tipo == QLatin1String("B1")) {
            bool hay = false;
            DM_Leer_Valor_Cambio().leer_valor_cambio2(codigoMoneda, codigoMoneda, QStringLiteral("BC"),
                                                      fecha_, valorCuota, hay);
            if (!hay) {
                errores.Inserta_Errores(QStringLiteral("Valor Cuota : "),
                                        QStringLiteral("No Existe Precio Moneda ") + codigoMoneda);
                return false;
            }
        } else {
            valorCuota = r.Precio_Mdo;
            const QString modulo = QStringLiteral("ADVERTENCIA: Valor Cuota : ");
            if (!isOneOf(tipoB5, {"CFIIE", "CFIIP"})) {
                if (valorCuota == 0)
                    errores.Inserta_Errores(
                        modulo, QStringLiteral("No Existe Valor Cuota o Precio Mercado para: ") + nemo +
                                    QStringLiteral(" Revisar B2"));
            } else if (gestion.Precio_Rv(nemo, QStringLiteral("PRESENCIA"), fecha_) < 20) {
                valorCuota = r.Precio_Libro;
                if (valorCuota == 0)
                    errores.Inserta_Errores(modulo, QStringLiteral("No Existe Precio Libro para: ") + nemo +
                                                        QStringLiteral(" Revisar B2"));
            } else {
                valorCuota = r.Precio_Super;
                if (valorCuota == 0)
                    errores.Inserta_Errores(modulo, QStringLiteral("No Existe Precio Super para: ") + nemo +
                                                        QStringLiteral(" Revisar B2"));
            }
        }
    } else {
        indice = clasificacionNemrvar(nemo, QStringLiteral("INDACC"));
        if (indice.trimmed().isEmpty())
            indice = QStringLiteral("NTP");
        costo = r.Valor_Costo;
    }
    if (esFondoP(tipoB5))
        valorLibro = DM_Comun().Redondeo(0, r.Valor_Libro / 1000);

    const double unidades = r.Unidades;
    {
        double precio = 0;
        QString monedaPrecio;
        bool hay = false;
        if (const std::optional<PrecioCierre> cierre = precioCierre(nemo)) {
            hay = cierre->hay;
            precio = cierre->precio;
            monedaPrecio = cierre->moneda;
        } else {
            inv.Leer_Precios_Renta_Variable(nemo, fecha_, QStringLiteral("CIERRE"), precio, monedaPrecio,
                                            hay);
        }
        if (hay) {
            double convertido = 0;
            QString modulo, mensaje;
            bool ok = false;
            DM_Leer_Valor_Cambio().conversion_unidad_mon(monedaPrecio, monedaCartera_, QStringLiteral("BC"),
                                                         fecha_, precio, convertido, modulo, mensaje, ok);
            if (ok) {
                convertido = DM_Comun().Redondeo(0, convertido);
                precioUnitario = precio;
                valorBursatil = DM_Comun().Redondeo(0, unidades * convertido / 1000);
            }
        }
    }

    std::optional<QString> bolsaLeida;
    const auto bolsaDeRv = [&] {
        if (!bolsaLeida)
            bolsaLeida = bolsaRv(empresa, nemo);
        return *bolsaLeida;
    };
    QString bolsa;
    if (esFondoSinBolsa(tipoB5)) {
        bolsa = QStringLiteral("NT");
    } else {
        bolsa = bolsaDeRv();
        if (bolsa.isEmpty() && esFondoP(tipoB5))
            bolsa = QStringLiteral("NT");
    }
    const auto clasificacionPresencia = [&] { return clasificacionNemrvar(nemo, reqPre_).trimmed(); };
    presencia = QStringLiteral("ISRP");
    if (bolsa != QLatin1String("NT")) {
        presencia = clasificacionPresencia();
        if (presencia.isEmpty())
            errores.Inserta_Errores(QStringLiteral("Generacion B5"),
                                    QStringLiteral("ADVERTENCIA, No se ha definido Clasificacion ") +
                                        reqPre_.trimmed() + QStringLiteral(" para nemotecnico ") + nemo);
    }
    if (!esOtroFondo(tipoB5)) {
        presencia = clasificacionPresencia();
        if (!presencia.isEmpty()) {
            bolsa = bolsaDeRv();
        } else {
            presencia = QStringLiteral("ISRP");
            bolsa = QStringLiteral("NT");
            precioUnitario = valorBursatil = 0;
        }
    }
    if (esFondoP(tipoB5) && !presencia.isEmpty())
        presencia = gestion.Precio_Rv(nemo, QStringLiteral("PRESENCIA"), fecha_) < 20
                        ? QStringLiteral("CFIM")
                        : QStringLiteral("CFIV");
    if (!esAccion(tipoB5) && !esFondoP(tipoB5)) {
        presencia = clasificacionPresencia();
        if (presencia.isEmpty() || presencia == QLatin1String("ISRP")) {
            presencia = QStringLiteral("ISRP");
            bolsa = QStringLiteral("NT");
            precioUnitario = valorBursatil = 0;
        }
    }
    const QString nombreBolsa = leeUnaVez(nombresBolsa_, bolsa, [&] {
        double rut = 0;
        QString digito, nombre;
        inv.Valores_Identidad(bolsa, rut, digito, nombre);
        return nombre;
    });
    if (bolsa == QLatin1String("NT") || nombreBolsa.trimmed() == QLatin1String("NT"))
        precioUnitario = valorBursatil = 0;

    QString emisor = emisorFila;
    if (tipo == QLatin1String("B2")) {
        const FilaRvari fila = filaRvari(nemo);
        if (!fila.hay || fila.identidadNula) {
            errores.Inserta_Errores(
                QStringLiteral("Datos Nemotécnico : "),
                QStringLiteral(" Error Nemotécnico ") + nemo + QStringLiteral(" No Definido"));
            return false;
        }
        emisor = fila.identidad.trimmed();
    }
    QString nombre;
    if (!nombreEmisor(emisor, nemo, errores, nombre))
        return false;

    QString isin = equivalencia(QStringLiteral("ISIN"), nemo);
    if (isin.isEmpty())
        isin = equivalencia(QStringLiteral("CUSIP"), nemo);
    if (isin.isEmpty())
        isin = nemo;
    const bool nacional = leeUnaVez(naciones_, paisFila, [&] { return DM_Paises().Nacion_Pais(paisFila); }) ==
                          QLatin1String("N");
    if (!nacional) {
        if (serieRvEsIsin_ && !serie.trimmed().isEmpty())
            isin = serie.trimmed();
        if (isin.isEmpty()) {
            if (!noErrIsin_)
                errores.Inserta_Errores(
                    QStringLiteral(" Equivalencia(SVS-1835): "),
                    QStringLiteral("No existe Equivalencia(ISIN-CUSIP),Nemotecnico :") + nemo);
            isin = nemo;
        }
    }
    if (paisFila.trimmed().isEmpty()) {
        errores.Inserta_Errores(QStringLiteral("Datos Nemotécnico: "),
                                QStringLiteral("No existe pais, para Nemotécnico ") + nemo);
        return false;
    }
    QString codigoPais;
    if (!equivalenciaMem(kSvs, QStringLiteral("PAISES"), paisFila, codigoPais)) {
        errores.Inserta_Errores(
            QStringLiteral(" Equivalencia(SVS-1835): ,No existe Código de Equivalencia Para Pais :") +
                paisFila,
            QStringLiteral(" Nemotécnico :") + nemo);
        return false;
    }
    QString clasificacion = r.Clasificacion_Inversion;
    QString motivo;
    if (tipo == QLatin1String("B2")) {
        if (puedeTener(QStringLiteral("SELECT b.Nemotecnico FROM YQ_TRA_OMD_MOTIVO m JOIN YQ_TRA_OMD_DET_RF b"
                                      " ON b.Empresa = m.Empresa AND b.Transaccion = m.Transaccion"
                                      " AND b.Folio_Interno = m.Folio_Interno AND b.Item_Omd = m.Item_Omd"
                                      " WHERE m.Transaccion = 'CRV'"),
                       nemo))
            motivo = Busca_Motivo_Inversion_RV(empresa, QStringLiteral("CRV"), nemo, fecha_);
        clasificacion = QStringLiteral("M");
        if (!motivo.trimmed().isEmpty() &&
            !equivalenciaMem(kSvs, QStringLiteral("MOTIVO"), motivo, clasificacion)) {
            errores.Inserta_Errores(QStringLiteral("Lectura : "),
                                    QStringLiteral("No existe Código de Equivalencia Para Motivo ;") +
                                        motivo + QStringLiteral(" Nemotecnico ") + nemo);
            return false;
        }
    }
    QString sufijo;
    if (equivalenciaMem(QStringLiteral("OTRINVDEP"), QStringLiteral("NEMOTECNIC"), nemo, sufijo))
        tipoB5 += sufijo;
    QString serieNacional = serie.trimmed();
    equivalenciaMem(kSvs, QStringLiteral("NEMSERIE"), nemo, serieNacional);

    QString tipoFondo;
    if (tipoB5.startsWith(QLatin1String("ETF")) || tipoB5.startsWith(QLatin1String("ACE"))) {
        tipoFondo = QStringLiteral("AC");
    } else {
        if (!inv.Determina_Objeto_Clasificado(empresaUsuario_, QStringLiteral("NEMRVAR"), nemo,
                                              QStringLiteral("TIPFON2202"), 0, false)) {
            errores.Inserta_Errores(
                QStringLiteral(" Clasificación (Nemotécnico R.V.): "),
                QStringLiteral("No existe Código de Clasificación : TIPFON2202 Asociado a Nemotécnico :") +
                    nemo);
            return false;
        }
        QString nodo;
        inv.Determina_Descripcion_nodo(QStringLiteral("NEMRVAR"), nemo, QStringLiteral("TIPFON2202"), nodo);
        tipoFondo = nodo.left(2);
    }
    if (!metodoCui(cartera, nemo).isEmpty())
        metodo = QStringLiteral("CUI");
    const QString metodoClasif =
        puedeTener(QStringLiteral("SELECT ELEMENTO FROM YQ_SYS_CLASIF_OBJ WHERE CODIGO_CLASIF = 'MCV_EEFF'"
                                  " AND OBJETO IN ('NEMOTECNIC', 'NEMRVAR')"),
                   core::Trim(nemo))
            ? DM_Comun().Metodo_Clasificacion(cartera.trimmed(), nemo)
            : QString();
    if (!metodoClasif.isEmpty())
        metodo = metodoClasif;
    QString modelo = QStringLiteral("NO");
    if (!parametro(cartera.trimmed(), QStringLiteral("MODELO-RV"), modelo))
        parametro(empresa.trimmed(), QStringLiteral("MODELO-RV"), modelo);
    QString criterio = QStringLiteral("VR");
    const std::optional<QString> criterioInstrumento = leeUnaVez(criterios_, instrumento, [&] {
        QString nodo;
        return inv.Determina_Descripcion_nodo(QStringLiteral("INSTRUM"), instrumento,
                                              QStringLiteral("CRI-VALORI"), nodo)
                   ? std::optional<QString>(nodo.trimmed())
                   : std::nullopt;
    });
    if (criterioInstrumento)
        criterio = *criterioInstrumento;
    QString cobertura = QStringLiteral("N");
    if (puedeTener(
            QStringLiteral("SELECT Nemotecnico FROM YQ_FIN_NEM_DATADI_UNI WHERE Tipo_Dato = 'TIPOCOB'"),
            core::Trim(nemo))) {
        cobertura = DM_Comun().Datos_Cobertura_Nemotecnico(nemo, cartera.trimmed(), fecha_);
        if (cobertura == QLatin1String("N"))
            cobertura = DM_Comun().Datos_Cobertura_Nemotecnico(nemo, QString(), fecha_);
    }
    cobertura = cobertura.trimmed();

    const QString custodia = r.Custodia.str();
    const QString nombreCustodio = custodio(custodia, QStringLiteral("J"));
    const QString riesgoPais = riesgoPaisCustodia(custodia, nemo, instrumento, errores);

    QString filial = QStringLiteral("NA");
    if (instrumento != QLatin1String("CFM")) {
        const std::optional<QString> relacion = leeUnaVez(relaciones_, emisor, [&] {
            QString descripcion;
            bool hay = false;
            DM_Holding_Empresas().Descripcion_Relacion(emisor, descripcion, hay);
            return hay ? std::optional<QString>(descripcion) : std::nullopt;
        });
        if (relacion)
            filial = *relacion;
    }
    QString paisMatriz = limpio(paisFila.left(2));
    equivalenciaMem(QStringLiteral("PAISMATRIZ"), QStringLiteral("PAISES"), emisor, paisMatriz);

    const bool conRutFondo = isOneOf(instrumentoEquiv, {"CFIIEP", "CFIIEPOIED", "CFIPOIND"}) ||
                             isOneOf(instrumento, {"CFIP", "CFIIEPOIED"});
    double rutFondo = 0;
    QString dvRutFondo, nombreFondo;
    if (conRutFondo) {
        if (!run.trimmed().isEmpty()) {
            rutFondo = run.trimmed().toDouble();
            dvRutFondo = dvRun;
        }
        nombreFondo = filaRvari(nemo).descripcion;
    }

    QString segmento = instrumento == QLatin1String("ACC") ? QStringLiteral("AC") : QString();
    QString inmobiliario = QStringLiteral("NA");
    QString subyacente = QStringLiteral(" ");
    if (instrumentoEquiv.startsWith(QLatin1String("CFI"))) {
        const auto dato = [&](const QString& tipoDato, const QString& modulo, const QString& defecto) {
            QString v = datoAdicional(nemo, cartera, tipoDato);
            if (v.isEmpty())
                v = datoAdicional(nemo, QString(), tipoDato);
            if (v.isEmpty()) {
                errores.Inserta_Errores(
                    modulo, QStringLiteral("No existe dato adicional  para el tipo de dato :") + nemo);
                v = defecto;
            }
            return v;
        };
        subyacente =
            dato(QStringLiteral("SUBYACB2"), QStringLiteral(" Subyacente (SUBYACB2) "), QStringLiteral(" "));
        segmento = dato(QStringLiteral("SEG-FONDO"), QStringLiteral(" Segmento de Fondo (SEG-FONDO)"),
                        QStringLiteral(" "));
        if (tipoFondo == QLatin1String("IN"))
            inmobiliario = dato(QStringLiteral("TIPO-INMOB"),
                                QStringLiteral(" Tipo Inmobiliario (TIPO-INMOB)"), QStringLiteral("NA"));
    }
    QString efecto;
    if (!efectoPatrimonio(empresa, cartera, emisorFila, instrumento, serie, motivo, errores, efecto))
        return false;
    QString simultanea = datoAdicional(nemoReportado, cartera, QStringLiteral("SIMULTANEA"));
    if (simultanea.isEmpty())
        simultanea = QStringLiteral("NVS");
    double suscritas = 0;
    if (puedeTener(QStringLiteral("SELECT NEMOTECNICO FROM YQ_FIN_SUSCRITAS"), nemo)) {
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT MONTO_SUSCRITO FROM YQ_FIN_SUSCRITAS a WHERE a.NEMOTECNICO = :nemo AND a.FECHA_VIGENCIA ="
            " (SELECT MAX(b.FECHA_VIGENCIA) FROM YQ_FIN_SUSCRITAS b WHERE b.NEMOTECNICO = a.NEMOTECNICO)"));
        q.bind(QStringLiteral(":nemo"), nemo);
        q.exec();
        if (q.next())
            suscritas = q.asDouble(0);
    }

    const auto corto = [&](const QString& text, int n) { return limpio(text.left(n)); };
    o.EMPRESA = corto(empresa, 10);
    o.CARTERA = cartera.left(10);
    o.FECHA_PROCESO = fecha_;
    o.TIPO_INSTRUMENTO = tipoB5.left(10);
    o.PAIS = corto(paisFila, 10);
    o.PAIS_EQUIV = corto(codigoPais, 2);
    o.BOLSA = bolsa.left(20);
    o.EMISOR = corto(emisor, 10);
    o.NOMBRE_EMISOR = limpio(nombre).left(60);
    o.NEMOTECNICO = corto(nemoReportado, 30);
    o.ISIN_CUSIP = corto(isin, 30);
    o.MONEDA = corto(moneda, 15);
    o.MONEDA_EQUIV = corto(codigoMoneda, 15);
    o.UNIDADES = unidades;
    o.PRESENCIA_BURSATIL = presencia.left(10);
    o.VALOR_BURSATIL_UNI = precioUnitario;
    o.VALOR_LIBRO = valorLibro;
    o.VALOR_BURSATIL = valorBursatil;
    o.COSTO_HISTORICO = costo;
    o.VALOR_CUOTA = valorCuota;
    o.VALOR_MERCADO = r.Valor_Mercado;
    o.VALOR_FINAL = valorFinal;
    o.PROHIBICION = corto(r.Prohibicion, 1);
    const QString activoMargen = r.Activo_Margen;
    o.ACTIVO_MARGEN =
        activoMargen == QLatin1String("N") || activoMargen.isEmpty() || activoMargen == QLatin1String(" ")
            ? QStringLiteral("N")
            : limpio(activoMargen);
    o.TIPO_FONDO = tipoFondo.left(5);
    o.ACTIVO_RESPALDA_FONDO = corto(r.ACTIVO_RESPALDA_FONDO, 5);
    o.DESCRIPCION_FONDO = corto(r.Descripcion_Fondo, 30);
    o.NOMBRE_CARTERA = corto(r.Nombre_Cartera, 30);
    o.INGRESO = QStringLiteral("N");
    o.RUT_TXT = r.Rut_txt.str().left(9);
    o.DV_RUT_TXT = r.Dv_Rut_txt.str().left(1);
    if (!conRutFondo) {
        o.RUN_TXT = run.left(9);
        o.DV_RUN_TXT = dvRun.left(1);
    }
    o.SERIE = serieRvEsIsin_ ? QString() : (nacional ? serieNacional : serie).left(30);
    o.CLASIFICACION_RIESGO = r.Clasificacion_Riesgo.str().left(15);
    o.UNIDADES_MARGEN = r.Unidades_en_Margen;
    o.RELACIONADO = r.Relacionado.str().left(2);
    o.CLASIFICACION_INVERSION = clasificacion.left(1);
    o.TSA = tsa ? QStringLiteral("SI") : QStringLiteral("NO");
    o.METOD_CLASIF_VALORIZ_EEFF = metodo.left(6);
    o.MODELO_VALORACION = modelo.left(4);
    o.MODELO_PROPIO_DETERIORO = QStringLiteral("NO");
    o.FILIAL_COLIGADA = filial.left(2);
    o.CRITERIO_VALORIZACION = criterio.left(2);
    o.COBERTURA = cobertura.left(5);
    o.CUSTODIADO = QStringLiteral("S");
    o.NOMBRE_CUSTODIO = nombreCustodio.left(60);
    o.CLASIF_RIESGO_PAIS = riesgoPais.left(4);
    o.REGULADOR = regulador(emisor, instrumento).left(40);
    o.PAIS_MATRIZ = paisMatriz.left(2);
    o.RUT_FONDO_P = rutFondo;
    o.DV_RUT_FONDO_P = dvRutFondo.left(1);
    o.NOMBRE_FONDO_P = nombreFondo.left(30);
    o.SEGMENTO_FONDO = segmento.left(2);
    o.TIPO_INMOBILIARIO = inmobiliario.left(2);
    o.SUBYACENTE = subyacente.left(10);
    o.CUOTAS_SUSCRITAS = suscritas;
    o.PORCENTAJE_PARTICIPACION = suscritas > 0 ? unidades / suscritas * 100 : 0;
    o.EFECTO_PATRIMONIO = efecto.left(2);
    o.SIMULTANEA = simultanea.left(3);
    return true;
}

}  // namespace circular1835::b5
