#include <QDate>
#include <optional>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Identities.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"

namespace circular1835 {

using namespace identidades;

namespace {

// The run's statement of this text, prepared once per run.
core::Query& consulta(const B1Holding& h, const QString& sql) { return h.run.sentencias->consulta(sql); }

QString fechaTexto(TDateTime dia, const QString& formato) {
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(dia)).toString(formato);
}

// The look-ups below hold for the whole run: each is asked once per run and key.
struct RazonSocial;
struct Relacionado;
struct NodoCustodia;
struct EquivalenciaB5;
struct GrupoEconomico;
struct InscripcionBursatil;
struct ValoresIdentidad;
struct ExcepcionesCustodia;
struct FuentePrecios;
struct ActividadEmisor;

QString razonSocial(const B1Holding& h, const QString& identidad) {
    return recuerdaPor<QString>(h, ClaveDe<RazonSocial, QString>{{identidad}}, [&] {
        core::Query& q =
            consulta(h, QStringLiteral("SELECT RAZON_SOCIAL_PAT FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :Id"));
        q.bind(QStringLiteral(":Id"), identidad);
        q.exec();
        return q.next() ? DM_Comun().ValidaCaracteresCirculares(q.asString(0)).trimmed() : QString();
    });
}

// The issuer belongs to the company's holding group.
bool relacionadoHolding(const B1Holding& h, const QString& empresaUsuario, const QString& emisor) {
    return recuerdaPor<bool>(h, ClaveDe<Relacionado, QString, QString>{{empresaUsuario, emisor}}, [&] {
        QString nombre;
        bool relacionado = false;
        DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(empresaUsuario, emisor, nombre, relacionado);
        return relacionado;
    });
}

// The instrument's node in the custody classification, 0 when unclassified.
double nodoCustodia(const B1Holding& h, const QString& instrumento) {
    return recuerdaPor<double>(h, ClaveDe<NodoCustodia, QString>{{instrumento}}, [&] {
        double nodo = 0;
        DM_ComunInversiones().Determina_Nodo_Clasificacion(QStringLiteral("INSTRUM"), instrumento,
                                                           QStringLiteral("CUSTODIA"), nodo);
        return nodo;
    });
}

// A mortgage purpose whose debtor's group is reported (parameter "SVS-1835", "FIN1").
bool finalidadConGrupo(double finalidad) {
    bool existe = false;
    DM_FuncionesMemory().Valida_Param_Proceso_Mem(QStringLiteral("SVS-1835"), QStringLiteral("FIN1"),
                                                  QString::number(finalidad), existe);
    return existe;
}

// The instrument's equivalence "B5" at the process date, empty when none.
QString equivalenciaB5(const B1Holding& h, const QString& instrumento) {
    return recuerdaPor<QString>(h, ClaveDe<EquivalenciaB5, QString>{{instrumento}}, [&] {
        QString b5;
        DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SVS-1835"), QStringLiteral("B5"), instrumento,
                                                 h.run.form.fechaProceso, b5);
        return b5;
    });
}

QString operacion(const B1Holding& h) {
    return QStringLiteral(" Transacción ;") + texto(h, B1Pos::Transaccion) + QStringLiteral(" Folio ;") +
           folio(h) + QStringLiteral(" Item ;") + item(h);
}

// The item is listed in the custody exceptions of its latest closing not after the process date.
bool No_Custodiable(const B1Holding& h, const QString& transaccion, const QString& folioInterno, double fItem) {
    const QString empresaUsuario = core::Trimmed(h.run.empresaUsuario);
    // An item is excepted by its latest listing on or before the closing date, so by any listing
    // up to that date: the company's excepted items are read once per run.
    FilasPorItem* const filas = recuerdaPor<FilasPorItem*>(h, ClaveDe<ExcepcionesCustodia, QString>{{empresaUsuario}}, [&] {
        const QString nombre = QStringLiteral("No_Custodiable") + QChar(0x1f) + empresaUsuario;
        if (FilasPorItem* leidas = filasPorItem(h, nombre)) return leidas;
        return &leeFilasPorItem(h, nombre, [&](core::Query& q) {
            q.prepare(QStringLiteral("SELECT DISTINCT a.Transaccion, a.Folio_Interno, a.Item_Omd"
                                     " FROM YQ_SUP_EXCP_CUSTODIA a WHERE a.Empresa = :Empresa"
                                     " AND a.Fecha_Cierre <= :Fecha"));
            q.bind(QStringLiteral(":Empresa"), empresaUsuario);
            q.bindDate(QStringLiteral(":Fecha"), h.run.form.fechaProceso);
            q.exec();
        });
    });
    return filaDelItem(h, *filas, transaccion, folioInterno, fItem) != nullptr;
}

// The group of the issuer's state in force: its trailing digits. No row or no group: unchanged.
void busca_grupo_economico(const B1Holding& h, const QString& emisor, QString& grupo) {
    const std::optional<QString>& r = recuerdaPor<std::optional<QString>>(h, ClaveDe<GrupoEconomico, QString>{{emisor}}, [&] {
        core::Query& q = consulta(h, QStringLiteral(
            "SELECT GRUPO_EMISOR FROM YQ_FIN_ESTADO_EMI WHERE Emisor = :Emisor AND Fecha_Desde <= :Fecha"
            " AND (Fecha_Hasta >= :Fecha OR Fecha_Hasta IS NULL)"));
        q.bind(QStringLiteral(":Emisor"), emisor);
        q.bindDate(QStringLiteral(":Fecha"), h.run.form.fechaProceso);
        q.exec();
        if (!q.next() || q.isNull(0)) return std::optional<QString>();
        return std::optional<QString>(q.asString(0).trimmed());
    });
    if (!r) return;
    const QString& texto = *r;
    qsizetype inicio = texto.size();
    while (inicio > 0 && texto[inicio - 1].isDigit()) --inicio;
    grupo = texto.mid(inicio);
}

struct Inscripcion {
    bool hay = false;
    QString numero;
    TDateTime fecha = 0;
    bool numerico = false;  // the number read as one
    double valor = 0;
};

const Inscripcion& inscripcionBursatil(const B1Holding& h, const QString& emisor, const QString& instrumento,
                                       const QString& serie, bool conSerie) {
    return recuerdaPor<Inscripcion>(
        h, ClaveDe<InscripcionBursatil, QString, QString, QString, bool>{{emisor, instrumento, conSerie ? serie : QString(), conSerie}},
        [&] {
            const QString serieA = conSerie ? QStringLiteral(" AND a.Serie = :Serie") : QString();
            const QString serieB = conSerie ? QStringLiteral(" AND b.Serie = :Serie") : QString();
            core::Query& q = consulta(
                h, QStringLiteral("SELECT a.Nro_Inscripcion, a.Fecha_Inscripcion FROM YQ_FIN_INSCRIPCION a"
                                  " WHERE a.Codigo_Emisor = :Emisor AND a.Codigo_Instrumento = :Instrumento") +
                       serieA +
                       QStringLiteral(" AND a.Fecha_Vigencia = (SELECT MAX(b.Fecha_Vigencia) FROM YQ_FIN_INSCRIPCION b"
                                      " WHERE b.Codigo_Emisor = :Emisor AND b.Codigo_Instrumento = :Instrumento") +
                       serieB + QStringLiteral(" AND b.Fecha_Vigencia <= :Fecha)"));
            q.bind(QStringLiteral(":Emisor"), emisor);
            q.bind(QStringLiteral(":Instrumento"), instrumento);
            if (conSerie) q.bind(QStringLiteral(":Serie"), serie);
            q.bindDate(QStringLiteral(":Fecha"), h.run.form.fechaProceso);
            q.exec();
            Inscripcion i;
            if (!q.next()) return i;
            i.hay = true;
            i.numero = q.asString(0).trimmed();
            i.fecha = q.asDate(1);
            i.valor = i.numero.toDouble(&i.numerico);
            return i;
        });
}

// The economic activity of the leased property's current contract, empty when none.
QString actividadContratoCleas(const B1Holding& h, const QString& transaccion, const QString& folioInterno,
                               double fItem) {
    core::Query& q = consulta(h, QStringLiteral(
        "SELECT b.Codigo_Actividad_Economica FROM YQ_SUP_BRAIZ a, YQ_SUP_BRAIZ_CONTRATO b"
        " WHERE a.Folio_Interno = :Folio AND a.Item_Omd = :Item AND a.Transaccion = :Transaccion"
        " AND a.Empresa = :Empresa AND a.Fecha_Desde <= :Fecha AND (a.Fecha_Hasta IS NULL OR a.Fecha_Hasta >= :Fecha)"
        " AND b.Cartera = a.Cartera AND b.Rol = a.Rol AND b.Fecha_Desde = a.Fecha_Desde"
        " AND b.Fecha_Desde_Con = (SELECT MAX(c.Fecha_Desde_Con) FROM YQ_SUP_BRAIZ_CONTRATO c"
        " WHERE c.Cartera = b.Cartera AND c.Rol = b.Rol AND c.Fecha_Desde = b.Fecha_Desde"
        " AND (c.Unidad = b.Unidad OR (c.Unidad IS NULL AND b.Unidad IS NULL)) AND c.Fecha_Desde_Con <= :Fecha"
        " AND (c.Fecha_Hasta_Con IS NULL OR c.Fecha_Hasta_Con >= :Fecha))"));
    q.bind(QStringLiteral(":Folio"), folioInterno);
    q.bind(QStringLiteral(":Item"), fItem);
    q.bind(QStringLiteral(":Transaccion"), transaccion);
    q.bind(QStringLiteral(":Empresa"), empresa(h));
    q.bindDate(QStringLiteral(":Fecha"), h.run.form.fechaProceso);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

// The activity code of the issuer's node in "ACTECONOMI": the text between the last "[" before
// the first "]" and that "]". A missing node or code gives a warning and leaves the default.
void actividadEconomica(B1Holding& h, const QString& emisor, const QString& sinNodo) {
    const auto cola = [&] { return emisor + QStringLiteral(" Folio: ") + folio(h) + QStringLiteral("-") + item(h); };
    struct Actividad {
        bool hayNodo = false;
        QString codigo;
    };
    const Actividad& actividad = recuerdaPor<Actividad>(h, ClaveDe<ActividadEmisor, QString>{{emisor}}, [&] {
        Actividad a;
        QString descripcion;
        a.hayNodo = descripcionNodo(h, QStringLiteral("EMISOR"), emisor, QStringLiteral("ACTECONOMI"), descripcion);
        const qsizetype cierre = descripcion.indexOf(QLatin1Char(']'));
        const qsizetype apertura = cierre < 0 ? -1 : descripcion.lastIndexOf(QLatin1Char('['), cierre);
        if (cierre >= 0) a.codigo = descripcion.mid(apertura + 1, cierre - apertura - 1).trimmed();
        return a;
    });
    if (!actividad.hayNodo) {
        h.errores.Inserta_Errores(QStringLiteral("Código Actividad Económica"), sinNodo + cola());
        return;
    }
    const QString& codigo = actividad.codigo;
    if (codigo.isEmpty()) {
        h.errores.Inserta_Errores(QStringLiteral("Código Actividad Económica"),
                                  QStringLiteral("ADVERTENCIA:  en Codificación para emisor : ") + cola());
        return;
    }
    h.row.CODIGO_ACTIVIDAD_ECONOMICA = codigo;
}

}  // namespace

// Issuer code and the reported ticker; the issuer's tax number and name for what follows.
bool b1EmisorYNemotecnico(B1Holding& h) {
    const QString& emisor = texto(h, B1Pos::Emisor);
    const QString& nemotecnico = texto(h, B1Pos::Nemotecnico);
    const QString codigo = h.row.Instrumento_Equiv.str();

    h.row.Emisor_Equiv = emisor;
    QString ticker = nemotecnico;
    equivalencia(h, QStringLiteral("NEMOTECNIC"), nemotecnico, ticker);
    if (codigo == QStringLiteral("DPC") || codigo == QStringLiteral("DPL")) {
        ticker = ticker.left(6) + fechaTexto(fecha(h, B1Pos::Fecha_Vencimiento), QStringLiteral("ddMMyy"));
    }
    h.row.Nemotecnico_txt = ticker;

    if (codigo != QStringLiteral("MH")) {
        struct Identidad {
            double rut = 0;
            QString dv, razon;
        };
        const Identidad& r = recuerdaPor<Identidad>(h, ClaveDe<ValoresIdentidad, QString>{{emisor}}, [&] {
            Identidad i;
            DM_ComunInversiones().Valores_Identidad(emisor, i.rut, i.dv, i.razon);
            return i;
        });
        h.fRut_Emisor = r.rut;
        h.sDv_Emisor = r.dv;
        h.sRazon_Social_Emisor = r.razon;
    }
    return true;
}

bool b1Custodia(B1Holding& h) {
    const QString& transaccion = texto(h, B1Pos::Transaccion);
    const QString& folioInterno = folio(h);
    const double fItem = numero(h, B1Pos::Item_Omd);
    QString custodia =
        core::Trimmed(h.run.cachesIdentidad->Custodia_Actual_Mem(empresa(h), transaccion, folioInterno, fItem));
    if (custodia.isEmpty()) {
        custodia = core::Trimmed(textoRegulador(h, texto(h, B1Pos::Custodia_Dest)));
    }
    QString clase = QStringLiteral("DCV");
    if (custodia != clase) {
        clase = QStringLiteral("EXT");
        equivalencia(h, QStringLiteral("CUSTODIA"), custodia, clase);
    }
    h.row.CUSTODIA = custodia;
    h.row.CUSTODIA_INV = clase;
    if (clase == QStringLiteral("EXT")) {
        const QString nombre = razonSocial(h, custodia);
        if (nombre.isEmpty()) {
            return omite(h, QStringLiteral(" Custodia : "),
                         QStringLiteral("No existe Razón Social Para Custodia ;") + custodia + operacion(h));
        }
        h.row.DESCRIPCION_CUSTODIA = nombre;
    }
    return true;
}

bool b1ClaseCustodia(B1Holding& h) {
    const QString clase = h.row.CUSTODIA_INV.str();
    if (clase != QStringLiteral("EXT") && clase != QStringLiteral("DCV") && clase != QStringLiteral("CIA")) {
        return omite(h, QStringLiteral("Equivalencia(SVS-1835): "),
                     QStringLiteral("No existe Código de Equivalencia Para Custodia ;") +
                         h.row.CUSTODIA.str() + operacion(h));
    }
    return true;
}

bool b1Inscripcion(B1Holding& h) {
    const QString codigo = h.row.Instrumento_Equiv.str();
    const QString& tipoInstrum = texto(h, B1Pos::Tipo_Instrum);
    const bool conSerie = tipoInstrum != QStringLiteral("U") && tipoInstrum != QStringLiteral("B") &&
                          codigo != QStringLiteral("CS");
    const Inscripcion& inscripcion = inscripcionBursatil(h, texto(h, B1Pos::Emisor),
                                                        texto(h, B1Pos::Instrumento),
                                                        texto(h, B1Pos::Serie), conSerie);
    h.bInscripcion_Bursatil = inscripcion.hay;
    if (!inscripcion.hay) {
        if (codigo != QStringLiteral("BE") && codigo != QStringLiteral("BS") && codigo != QStringLiteral("EC")) {
            h.errores.Inserta_Errores(QStringLiteral("Mant. Inscripciones Bursatiles : "),
                                      QStringLiteral("ADVERTENCIA : No encontro datos en mantenedor de Inscripciones "
                                                     "Bursatiles,  Folio ;") +
                                          folio(h) + QStringLiteral(" Item ;") + item(h));
        }
        return true;
    }
    if (!inscripcion.numerico) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("Numero de Inscripcion debe ser numérico ;") + inscripcion.numero);
    }
    h.row.Num_Inscripcion = inscripcion.valor;
    h.row.Fecha_Inscripcion = inscripcion.fecha;
    return true;
}

namespace {

// What the steps of the codes and tickers share: the holding's keys as read and the instrument code
// and ticker as they stand before they are stored (the work row keeps them cut to their widths).
struct CodigosYNemotecnicos {
    // The position row's, which stay the holding's.
    const QString &transaccion, &emisor, &instrumento, &nemotecnico, &serie, &folioInterno;
    double fItem = 0;
    QString codigo, ticker;
};

bool relacionYMotivo(B1Holding& h, CodigosYNemotecnicos& c) {
    // The same for every holding of an instrument code, issuer and motive.
    struct RelacionYMotivo {
        QString relacionado;            // empty: not reported
        std::optional<QString> motivo;  // none: the motive has no equivalence
    };
    const QString& motivoInv = texto(h, B1Pos::MOTIVO_INV);
    const RelacionYMotivo& r = recuerdaPor<RelacionYMotivo>(
        h, ClaveDe<RelacionYMotivo, QString, QString, QString>{{c.codigo, c.emisor, motivoInv}}, [&] {
            static const QStringList sinRelacion = {QStringLiteral("CLEAS"), QStringLiteral("MH"),
                                                    QStringLiteral("MHA"), QStringLiteral("MHB")};
            RelacionYMotivo rm;
            if (!sinRelacion.contains(c.codigo)) {
                const bool relacionado = relacionadoHolding(h, h.run.empresaUsuario.trimmed(), c.emisor);
                rm.relacionado = relacionado ? QStringLiteral("RE") : QStringLiteral("NR");
            }
            QString motivo = QStringLiteral("M");
            if (motivoInv.isEmpty() || equivalencia(h, QStringLiteral("MOTIVO"), motivoInv, motivo))
                rm.motivo = motivo;
            return rm;
        });
    if (!r.relacionado.isEmpty())
        h.row.Relacionado = r.relacionado;
    if (!r.motivo) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("No existe Código de Equivalencia Para Motivo ;") + motivoInv +
                         QStringLiteral(" Cod.Proceso SVS-1835 y Cod.Objeto MOTIVO "));
    }
    h.row.clasificacion_inversion = *r.motivo;
    return true;
}

bool susceptibleDeCustodia(B1Holding& h, CodigosYNemotecnicos& c) {
    QString susceptible;
    if (No_Custodiable(h, c.transaccion, c.folioInterno, c.fItem)) {
        susceptible = QStringLiteral("N");
    } else {
        const double nodo = nodoCustodia(h, c.instrumento);
        // An unclassified instrument (node 0) matches no picker left empty.
        if (nodo != 0) {
            if (nodo == h.run.nodoCustodiable) susceptible = QStringLiteral("S");
            if (nodo == h.run.nodoExcepcion) susceptible = QStringLiteral("S");
            if (nodo == h.run.nodoNoCustodiable) susceptible = QStringLiteral("N");
        }
    }
    if (susceptible.isEmpty()) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("Instrumento ") + c.instrumento +
                         QStringLiteral(" No tiene clasificacion de custodia;"));
    }
    h.row.Susceptible_Custodia = susceptible;
    return true;
}

// A foreign issue of a Chilean issuer, or an instrument that asks for one, is reported by its ISIN
// or CUSIP; without either a warning.
bool isinOCusip(B1Holding& h, CodigosYNemotecnicos& c) {
    const QString moduloIsin = QStringLiteral(" Equivalencia Cod.Proceso(SVS-1835): ");
    const QString mensajeIsin = QStringLiteral("No existe Equivalencia(ISIN - CUSIP),Nemotecnico :");
    const QString paisEquiv = h.row.PAIS.str();
    const QString paisEmisorEquiv = h.row.PAIS_EMISOR.str();
    QString& ticker = c.ticker;
    const auto conEquivalencia = [&] {
        return equivalencia(h, QStringLiteral("ISIN"), ticker, ticker) ||
               equivalencia(h, QStringLiteral("CUSIP"), ticker, ticker);
    };
    if (paisEmisorEquiv == QStringLiteral("CL") && paisEquiv != QStringLiteral("CL")) {
        if (!conEquivalencia() && !DM_FuncionesMemory().transaccion_implica_Mem(
                                      h.run.empresaUsuario.trimmed(), QStringLiteral("NOERRISINB1"))) {
            h.errores.Inserta_Errores(moduloIsin, mensajeIsin + ticker + QStringLiteral(" Cod.Objeto CUSIP"));
        }
    } else {
        if (codigosInstrumento(h, c.instrumento).pideIsin && !conEquivalencia()) {
            h.errores.Inserta_Errores(moduloIsin, mensajeIsin + ticker + QStringLiteral(" Cod.Objeto ISIN o CUSIP"));
        }
    }
    return true;
}

// Other investments held as deposits: their code takes the deposit suffix and their ticker is built
// from the issuer's tax number, the folio and the maturity.
bool otraInversionDeposito(B1Holding& h, CodigosYNemotecnicos& c) {
    const CodigosInstrumento& codigos = codigosInstrumento(h, c.instrumento);
    QString deposito;
    bool otraInversion =
        equivalencia(h, QStringLiteral("OTRINVDEP"), QStringLiteral("NEMOTECNIC"), c.nemotecnico, deposito);
    if (!otraInversion && codigos.hayDeposito) {
        otraInversion = true;
        deposito = codigos.deposito;
    }
    if (otraInversion) {
        const QString base = codigos.hayCodigo ? codigos.codigo : QString();
        c.codigo = base + deposito;
        h.row.Instrumento_Equiv = c.codigo;
    } else {
        otraInversion =
            c.codigo.right(4) == QStringLiteral("OIND") || c.codigo.right(4) == QStringLiteral("OIED");
    }
    if (otraInversion && codigos.hayPrefijo) {
        c.ticker = codigos.prefijo + QString::number(static_cast<qint64>(h.fRut_Emisor)) +
                   h.sDv_Emisor.trimmed() + c.folioInterno.rightJustified(10, QLatin1Char('0')) +
                   fechaTexto(fecha(h, B1Pos::Fecha_Vencimiento), QStringLiteral("yyyyMMdd"));
    }
    h.row.Nemotecnico_txt = c.ticker;
    return true;
}

bool serieYTasaBase(B1Holding& h, CodigosYNemotecnicos& c) {
    // The same for every holding of a series and base rate.
    struct SerieYTasa {
        QString serie, tasaBase;
    };
    const QString& tasaBase = texto(h, B1Pos::Tasa_Base_Par);
    const SerieYTasa& r = recuerdaPor<SerieYTasa>(
        h, ClaveDe<SerieYTasa, QString, QString, QString>{{c.serie, c.nemotecnico, tasaBase}}, [&] {
            SerieYTasa st;
            QString serieEquiv = c.serie;
            equivalencia(h, QStringLiteral("NEMSERIE"), c.nemotecnico, serieEquiv);
            st.serie = DM_Comun().ValidaCaracteresCirculares(serieEquiv).trimmed().left(30);
            QString tasaEquiv = tasaBase;
            equivalencia(h, QStringLiteral("TASABASE"), tasaBase, tasaEquiv);
            st.tasaBase = tasaEquiv.left(12);
            return st;
        });
    h.row.SERIE = r.serie;
    h.row.TASA_BASE = r.tasaBase;
    return true;
}

// The group of a mortgage loan's debtor, for the purposes the regulator lists; "0000" otherwise.
QString grupoDelDeudor(const B1Holding& h) {
    const QString texto = h.sGrupo_Empresarial;
    if (texto.isEmpty() || texto == QStringLiteral("SIN CLASIF") || !finalidadConGrupo(h.fFinalidad_1))
        return QStringLiteral("0000");
    qsizetype digito = 0;
    while (digito < texto.size() && !texto[digito].isDigit())
        ++digito;
    return digito < texto.size() ? texto.mid(digito) : texto;
}

// A Chilean issuer without a stock-exchange registration nor a B5 activity: its activity, and its
// economic group unless it is of issuer type 1 or 2.
void actividadYGrupoSinInscripcion(B1Holding& h, const CodigosYNemotecnicos& c,
                                   const QString& emisorActividad, QString& grupo) {
    const QString b5 = equivalenciaB5(h, c.instrumento);
    if (!b5.trimmed().isEmpty())
        return;
    actividadEconomica(h, emisorActividad,
                       QStringLiteral("ADVERTENCIA: No existe Clasificación (ACTECONOMI) para Emisor : "));
    if (h.sTipo_Emisor == QStringLiteral("1") || h.sTipo_Emisor == QStringLiteral("2"))
        return;
    busca_grupo_economico(h, emisorActividad, grupo);
    if (grupo.isEmpty()) {
        h.errores.Inserta_Errores(QStringLiteral("Grupo Económico"),
                                  QStringLiteral("ADVERTENCIA:  en Codificación para emisor : ") +
                                      emisorActividad + QStringLiteral(" Folio: ") + c.folioInterno +
                                      QStringLiteral("-") + item(h));
        grupo = QStringLiteral("0000");
    }
}

bool actividadYGrupo(B1Holding& h, CodigosYNemotecnicos& c) {
    const QString& codigo = c.codigo;
    h.row.CODIGO_ACTIVIDAD_ECONOMICA = QStringLiteral("000000");
    QString grupo = QStringLiteral("0000");
    // A lease's debtor, when the company reports it, stands for the issuer in the activity and group.
    const QString emisorActividad =
        codigo == QStringLiteral("CLEAS") && !h.sEmisor_Deudor.isEmpty() ? h.sEmisor_Deudor : c.emisor;
    const bool chile = h.row.PAIS_EMISOR.str() == QStringLiteral("CL");
    if (!chile || codigo == QStringLiteral("MH") || codigo == QStringLiteral("MHA")) {
        grupo = grupoDelDeudor(h);
    } else if (codigo != QStringLiteral("MHB")) {
        if (h.bInscripcion_Bursatil) {
            const TDateTime dia = h.run.form.fechaProceso;
            QString acteco;
            if (!equivalenciaInstrumento(h, QStringLiteral("SVS-ACTECO"), c.instrumento, h.sTipo_Emisor,
                                         c.serie, c.emisor, paisIdentidad(h, c.emisor, dia), acteco)) {
                actividadEconomica(h, emisorActividad, QStringLiteral("ADVERTENCIA: No existe Clasificación para Emisor : "));
            }
        } else {
            actividadYGrupoSinInscripcion(h, c, emisorActividad, grupo);
        }
    }
    if (codigo == QStringLiteral("CLEAS")) {
        const QString actividad = actividadContratoCleas(h, c.transaccion, c.folioInterno, c.fItem);
        if (!actividad.isEmpty()) h.row.CODIGO_ACTIVIDAD_ECONOMICA = actividad;
    }
    h.row.GRUPO_ECONOMICO = grupo;
    return true;
}

// The price source of the holding's market origin and its tax number; without an equivalence a
// warning and no source.
bool fuentePrecios(B1Holding& h, CodigosYNemotecnicos& c) {
    // The price source starts empty for every holding.
    h.row.FUENTE_PRECIOS = QString();
    h.row.RUT_FUENTE_PRECIO = 0;
    h.row.DV_RUT_FUENTE_PRECIO = QStringLiteral(" ");
    const QString& origen = texto(h, B1Pos::Origen_Mdo);
    // The source of an origin and its credential, the same for every holding priced there.
    struct Fuente {
        bool equivalente = false;
        QString fuente;
        const Rut* rut = nullptr;  // none: the source has no credential
    };
    const Fuente& f = recuerdaPor<Fuente>(h, ClaveDe<FuentePrecios, QString>{{origen}}, [&] {
        Fuente r;
        r.equivalente = equivalencia(h, QStringLiteral("FUENTEPREC"), origen, r.fuente);
        if (r.equivalente) {
            QString credencial;
            DM_FuncionesMemory().Busca_Identidad_Credencial_Mem(r.fuente, credencial);
            if (!credencial.trimmed().isEmpty()) r.rut = &rutDeCredencial(h, credencial.trimmed());
        }
        return r;
    });
    if (!f.equivalente) {
        h.errores.Inserta_Errores(QStringLiteral("Fuente Precio "),
                                  QStringLiteral(" ADVERTENCIA : Fuente de precio ;") + origen +
                                      QStringLiteral(" Sin Equivalencia para SVS Folio") + c.folioInterno +
                                      QStringLiteral("-") + item(h));
        return true;
    }
    const QString& fuente = f.fuente;
    if (f.rut == nullptr) {
        return omite(h, QStringLiteral("Datos Fuente Precio : "), QStringLiteral("No existe Credencial,para Fuente ;") + fuente);
    }
    const Rut& rut = *f.rut;
    if (!rut.numerico) {
        return omite(h, QStringLiteral("Lectura : "),
                     QStringLiteral("RUT Fuente Precio debe ser numérico ;") + rut.partes.numero);
    }
    h.row.FUENTE_PRECIOS = fuente;
    h.row.RUT_FUENTE_PRECIO = rut.valor;
    h.row.DV_RUT_FUENTE_PRECIO = rut.partes.digito.isEmpty() ? QStringLiteral(" ") : rut.partes.digito;
    return true;
}

using CodigosPhase = bool (*)(B1Holding&, CodigosYNemotecnicos&);
constexpr CodigosPhase kCodigosPhases[] = {
    relacionYMotivo, susceptibleDeCustodia, isinOCusip,    otraInversionDeposito,
    serieYTasaBase,  actividadYGrupo,       fuentePrecios,
};

}  // namespace

bool b1CodigosYNemotecnicos(B1Holding& h) {
    CodigosYNemotecnicos c{texto(h, B1Pos::Transaccion), texto(h, B1Pos::Emisor),
                           texto(h, B1Pos::Instrumento),  texto(h, B1Pos::Nemotecnico),
                           texto(h, B1Pos::Serie),        folio(h),
                           numero(h, B1Pos::Item_Omd),    h.row.Instrumento_Equiv.str(),
                           h.row.Nemotecnico_txt.str()};
    for (const CodigosPhase phase : kCodigosPhases) {
        if (!phase(h, c))
            return false;
    }
    return true;
}

}  // namespace circular1835
