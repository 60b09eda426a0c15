// Ratings, terms, fund class and matching-asset class of a B1 holding, and the move of matured
// recognition bonds of unit-linked funds to the portfolio that reports them.
#include <QStringList>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1Classifications.h"
#include "circular1835/b1/B1ClassificationsLookups.h"
#include "circular1835/b1/B1Identities.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"

namespace circular1835 {

using namespace identidades;

namespace {

const QString kNoAplica = QStringLiteral("NO APLICA");

bool esBonoReconocimiento(const B1Holding& h) {
    const QString& instrumento = texto(h, B1Pos::Instrumento);
    // Told by the length first: most codes are neither.
    return (instrumento.size() == 2 && instrumento == QLatin1String("BR")) ||
           (instrumento.size() == 3 && instrumento == QLatin1String("CBR"));
}

struct RiesgoDeSerie;

// The rating of the series at the date by the company's default agency, any rating type; asked once
// per run, series and date.
QString clasificacionRiesgo(const B1Holding& h, TDateTime dia) {
    const QString& emisor = texto(h, B1Pos::Emisor);
    const QString& instrumento = texto(h, B1Pos::Instrumento);
    const QString& serie = texto(h, B1Pos::Serie);
    const QString& nemotecnico = texto(h, B1Pos::Nemotecnico);
    return recuerdaPor<QString>(h,
                                ClaveDe<RiesgoDeSerie, QString, QString, QString, QString, TDateTime>{
                                    {emisor, instrumento, serie, nemotecnico, dia}},
                                [&] {
                                    QString origen = h.run.sClasificadora_Default;
                                    QString tipo;
                                    QString clasificacion;
                                    QString pagador;
                                    double factor = 0;
                                    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(
                                        emisor, instrumento, serie, nemotecnico, dia, origen, tipo, false,
                                        clasificacion, factor, pagador);
                                    return clasificacion;
                                });
}

// A run reports few ratings: each is looked up once.
QString riesgoInformado(const B1Holding& h, const QString& clasificacion) {
    B1AnswersByText<QString>& informados = phaseLookups(h).reportedRatings;
    if (const QString* informado = informados.find(clasificacion))
        return *informado;
    QString equivalente = clasificacion;
    equivalencia(h, QStringLiteral("RIESGO1835"), clasificacion, equivalente);
    return informados.insert(clasificacion, equivalente);
}

QString limpia(const QString& texto) { return DM_Comun().ValidaCaracteresCirculares(texto).trimmed(); }

// The class the fund-class register gives the operation item; empty when none.
QString Clafon_por_OMD(const B1Holding& h) {
    if (!h.run.Flag_CLAFON) return {};
    const QString empresaUsuario = core::Trimmed(h.run.empresaUsuario);
    const B1ItemRows& registro = phaseLookups(h).rows(
        QStringLiteral("Clafon_por_OMD"), empresaUsuario, QString(), [&](core::Query& q) {
            q.prepare(
                QStringLiteral("SELECT Transaccion, Folio_Interno, Item_Omd, Clafon"
                               " FROM YQ_TRA_OMD_CLAFON WHERE Empresa = :Empresa"));
            q.bind(QStringLiteral(":Empresa"), empresaUsuario);
            q.exec();
        });
    const QVariantList* fila =
        phaseLookups(h).first(registro, texto(h, B1Pos::Transaccion), folio(h), numero(h, B1Pos::Item_Omd));
    if (!fila || fila->at(0).isNull()) return {};
    return fila->at(0).toString().trimmed();
}

// The matching-asset class the hedge register gives the hedged item; empty when none.
QString Busca_Cobertura_Derivados(const B1Holding& h) {
    if (!h.run.Flag_Cobertura) return {};
    core::Query& q = h.run.sentencias->consulta(
        QStringLiteral("SELECT Activo_Calce FROM YQ_TRA_OMD_COBERTURA WHERE Empresa = :Empresa"
                       " AND Cartera_Ori = :Cartera AND Folio_Interno_Ori = :Folio AND Item_Omd_Ori = :Item"));
    q.bind(QStringLiteral(":Empresa"), empresa(h));
    q.bind(QStringLiteral(":Cartera"), texto(h, B1Pos::Cartera));
    q.bind(QStringLiteral(":Folio"), folio(h));
    q.bind(QStringLiteral(":Item"), numero(h, B1Pos::Item_Omd));
    q.exec();
    if (!q.next()) return {};
    return q.asString(0).trimmed();
}

// The node of nodoClasificacion, kept in 'guardado' for the rest of the run; 'n' is left as it was
// when there is none.
bool keptNode(const B1Holding& h, std::optional<B1PortfolioNode>& guardado, const QString& objetos,
              const QString& clasificacion, const QString& elemento, NodoCartera& n, bool recortado = false) {
    if (!guardado) {
        NodoCartera leido;
        B1PortfolioNode r;
        r.found = nodoClasificacion(h, objetos, clasificacion, elemento, leido, recortado);
        if (r.found) {
            r.nodo = leido.nodo;
            r.descripcionCartera = leido.descripcionCartera;
            r.tipoCartera = leido.tipoCartera;
        }
        guardado = std::move(r);
    }
    if (!guardado->found) return false;
    n.nodo = guardado->nodo;
    n.descripcionCartera = guardado->descripcionCartera;
    n.tipoCartera = guardado->tipoCartera;
    return true;
}

// Fund class, fund description and portfolio name; false (with its error row) when the portfolio
// has no group.
bool claseFondo(B1Holding& h) {
    const QString& cartera = texto(h, B1Pos::Cartera);
    const QString kCartera = QStringLiteral("'CARTERA'");
    // The portfolio's nodes are asked once per portfolio and run, the ticker's once per ticker.
    B1FundNodes& nodos = phaseLookups(h).fundNodesByPortfolio[cartera];
    NodoCartera n;
    const auto fondoCui = [&](const QString& tipo, const QString& nombre) {
        h.row.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("CUI");
        h.row.TIPO_FONDO = tipo;
        h.row.DESCRIPCION_FONDO = limpia(n.descripcionCartera);
        h.row.NOMBRE_CARTERA = nombre;
        return true;
    };
    if (keptNode(h, nodos.fundRf, kCartera, QStringLiteral("CLAFON-RF"), cartera, n)) {
        return fondoCui(n.nodo, QString());
    }
    const QString& nemotecnico = texto(h, B1Pos::Nemotecnico);
    if (keptNode(h, nodos.fund132ByTicker[nemotecnico], QStringLiteral("'NEMOTECNIC', 'NEMRVAR'"),
                 QStringLiteral("CLAFON-132"), nemotecnico, n) ||
        keptNode(h, nodos.fund132, kCartera, QStringLiteral("CLAFON-132"), cartera, n)) {
        return fondoCui(n.nodo.left(5), kNoAplica);
    }
    const QString clafon = Clafon_por_OMD(h);
    if (!clafon.isEmpty()) {
        QString descripcion, identidad, moneda, prorrateo;
        bool ok = false;
        DM_Carteras().Leer_Cartera(h.run.empresaUsuario.trimmed(), cartera, descripcion, identidad, moneda, prorrateo, ok);
        h.row.TIPO_FONDO = clafon;
        h.row.DESCRIPCION_FONDO = limpia(descripcion);
        h.row.NOMBRE_CARTERA = kNoAplica;
        return true;
    }
    if (!keptNode(h, nodos.group, kCartera, QStringLiteral("GRUPO"), cartera, n, true)) {
        return omite(h, QStringLiteral("Clasificacion Cartera (CLAFON-132/GRUPO) : "),
                     QStringLiteral("No Existe Clasificacion de cartera ;") + cartera);
    }
    h.row.TIPO_FONDO = n.nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL");
    h.row.DESCRIPCION_FONDO = kNoAplica;
    h.row.NOMBRE_CARTERA = n.tipoCartera == QLatin1String("SUBCAR") ? limpia(n.descripcionCartera) : kNoAplica;
    return true;
}

// The eligibility values the maturity projection gives the holding at the process date.
QStringList elegibilidadProyectada(const B1Holding& h) {
    // The day's projection of the company is read once per run; an item's values come distinct as
    // the column compares them (trailing blanks do not count).
    const QString& empresaOmd = empresa(h);
    const B1ItemRows& registro = phaseLookups(h).rows(
        QStringLiteral("elegibilidadProyectada"), empresaOmd, QString(),
        [&](core::Query& q) {
            q.prepare(
                QStringLiteral("SELECT a.Transaccion, a.Folio_Interno, a.Item_Omd, a.elegible"
                               " FROM YQ_RES_PROY_VCTOS a WHERE a.Fecha_Proceso = :Fecha"
                               " AND a.Empresa = :Empresa"));
            q.bindDate(QStringLiteral(":Fecha"), h.run.form.fechaProceso);
            q.bind(QStringLiteral(":Empresa"), empresaOmd);
            q.exec();
        },
        true);
    const QList<QVariantList>* filas =
        phaseLookups(h).all(registro, texto(h, B1Pos::Transaccion), folio(h), numero(h, B1Pos::Item_Omd));
    QStringList valores;
    if (filas) {
        for (const QVariantList& f : *filas) valores << f.at(0).toString().trimmed();
    }
    return valores;
}

bool carteraClasificadaCalce(const B1Holding& h, const QString& cartera) {
    std::optional<bool>& clasificada = phaseLookups(h).fundNodesByPortfolio[cartera].matchingClass;
    if (!clasificada) {
        core::Query& q = h.run.sentencias->consulta(
            QStringLiteral("SELECT 1 FROM YQ_SYS_CLASIF_OBJ WHERE OBJETO = 'CARTERA' AND CODIGO_CLASIF = 'CCALCE'"
                           " AND ELEMENTO = :Cartera"));
        q.bind(QStringLiteral(":Cartera"), cartera);
        q.exec();
        clasificada = q.next();
    }
    return *clasificada;
}

QString activoCalce(B1Holding& h) {
    if (h.row.TIPO_FONDO.str() != QLatin1String("VIDA")) {
        return h.sGrupo_Cartera == QLatin1String("VIDA") ? QStringLiteral("NAC") : QStringLiteral(" ");
    }
    if (h.run.bTipCalce_Universal) {
        const QVariantList* fila = filaDatoUniversal(h, empresa(h), texto(h, B1Pos::Transaccion), folio(h),
                                                     numero(h, B1Pos::Item_Omd), QStringLiteral("TIPCALCE"));
        const QString dato = fila ? core::Trimmed(fila->at(0).toString()) : QString();
        return dato.isEmpty() ? QStringLiteral("NAC") : dato;
    }
    const QStringList elegibles = elegibilidadProyectada(h);
    if (elegibles.size() >= 2) return QStringLiteral("CAB");
    if (elegibles.size() == 1) {
        if (elegibles.first() != QLatin1String("N")) return QStringLiteral("CAA");
        const QString cobertura = Busca_Cobertura_Derivados(h);
        return cobertura.isEmpty() ? QStringLiteral("NAC") : cobertura;
    }
    // Matured recognition bonds have no projected flows: no warning for them.
    const bool vencidoSinFlujos = esBonoReconocimiento(h) && texto(h, B1Pos::Estado) == QLatin1String("VN");
    const QString& cartera = texto(h, B1Pos::Cartera);
    if (!vencidoSinFlujos && !h.run.bSinProy && carteraClasificadaCalce(h, cartera)) {
        h.errores.Inserta_Errores(QStringLiteral("Lectura : "),
                                  QStringLiteral("ADVERTENCIA: OMD No existe en proy. de vctos.Activo Calce se informará "
                                                 "\"NAC\" ; folio : ") +
                                      folio(h) + QStringLiteral(" Cartera :") + cartera);
    }
    return QStringLiteral("NAC");
}

}  // namespace

// Ratings, cash equivalents, terms and fund class.
bool b1Clasificaciones(B1Holding& h) {
    const TDateTime dia = h.run.form.fechaProceso;
    h.row.Clasif_Riesgo_Cpa = riesgoInformado(h, clasificacionRiesgo(h, fecha(h, B1Pos::Fecha_Operacion)));
    QString cierre = texto(h, B1Pos::Clasif_Riesgo);
    if (cierre.isEmpty()) cierre = QStringLiteral("S/C");
    h.row.Clasif_Riesgo_Cierre = riesgoInformado(h, cierre);

    const TDateTime emision = fecha(h, B1Pos::Fecha_Emision);
    const TDateTime vencimiento = fecha(h, B1Pos::Fecha_Vencimiento);
    const QString codigo = h.row.Instrumento_Equiv.str();
    if (!h.run.bEfectivo_Equiv && codigo == QLatin1String("DPC") && vencimiento - dia < 90) {
        h.row.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("EE");
    }

    // 365.25 days a year, whatever the session's decimal separator.
    const double plazo = (vencimiento - emision) / 365.25;
    h.row.Plazo_Emision_Vcto = plazo;
    if (plazo > 1 && codigo == QLatin1String("DPC")) {
        h.row.Instrumento_Equiv = QStringLiteral("DPL");
    }
    h.row.PLAZO_AL_VENCIMIENTO = DM_Comun().Redondeo(0, MonthsBetween(vencimiento, dia));

    return claseFondo(h);
}

// A recognition bond rated "BR" in the position takes its rating at the process date.
bool b1ClasifRiesgoReconocimiento(B1Holding& h) {
    const QString& posicion = texto(h, B1Pos::Clasif_Riesgo);
    if (!esBonoReconocimiento(h) || posicion != QLatin1String("BR")) return true;
    QString cierre = core::Trimmed(clasificacionRiesgo(h, h.run.form.fechaProceso));
    if (cierre.isEmpty()) cierre = posicion;
    h.row.Clasif_Riesgo_Cierre = riesgoInformado(h, cierre);
    return true;
}

// Matching-asset class; a matured recognition bond of a unit-linked fund goes to the portfolio
// that reports them, replacing the row an earlier run left there.
bool b1ActivoCalce(B1Holding& h) {
    h.row.Activo_Calce = activoCalce(h);

    if (!esBonoReconocimiento(h) || texto(h, B1Pos::Estado) != QLatin1String("VN") ||
        h.row.METOD_CLASIF_VALORIZ_EEFF.str() != QLatin1String("CUI")) {
        return true;
    }
    const QString carteraBR = core::Trimmed(h.run.sCartera_BR);
    if (!carteraBR.isEmpty()) {
        h.row.METOD_CLASIF_VALORIZ_EEFF = QStringLiteral("XX");
        h.row.Cartera = carteraBR;
        h.row.TIPO_FONDO = carteraBR;
        h.row.NOMBRE_CARTERA = kNoAplica;
        h.row.DESCRIPCION_FONDO = kNoAplica;
    }
    try {
        core::Query& q = h.run.sentencias->consulta(
            QStringLiteral("DELETE FROM YQ_SUP_1835_B1 WHERE Fecha_Proceso = :Fecha AND Folio_interno = :Folio"
                           " AND Item_OMD = :Item AND Cartera = :Cartera"));
        q.bindDate(QStringLiteral(":Fecha"), h.run.form.fechaProceso);
        q.bind(QStringLiteral(":Folio"), folio(h));
        q.bind(QStringLiteral(":Item"), numero(h, B1Pos::Item_Omd));
        q.bind(QStringLiteral(":Cartera"), carteraBR);
        q.exec();
    } catch (const core::DbError& e) {
        core::Database& db = dmBaseDatos().Conexion_BaseDatos;
        if (db.InTransaction()) db.Rollback();
        DM_Comun().ShowError(e);
        h.run.bTerminaPorErrorBD = true;
        return false;
    }
    return true;
}

}  // namespace circular1835
