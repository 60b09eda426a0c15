#include <QStringList>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b1/B1ClassificationsLookups.h"
#include "circular1835/b1/B1FinalValues.h"
#include "circular1835/b1/B1Identities.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/LookupSupport.h"
#include "valuation/entry/Valoriza_General.h"

namespace circular1835 {

using namespace identidades;

bool Existen_Registros_para_coberturaB1(const QString& sEmpresa, TDateTime dFecha) {
    QStringList transacciones = DM_Comun().transactionsWithImplication(QStringLiteral("FORWARD"));
    transacciones += DM_Comun().transactionsWithImplication(QStringLiteral("DERIVADO"));
    if (transacciones.isEmpty()) return false;
    const core::InList lista = core::makeInList(QStringLiteral("cob"), transacciones);
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral("SELECT 1 FROM YQ_RES_MERCADO WHERE Fecha_Cierre = :Fecha AND Empresa = :Empresa"
                             " AND Transaccion IN ") +
              lista.sql);
    q.bindAll(lista.params);
    q.bindDate(QStringLiteral(":Fecha"), dFecha);
    q.bind(QStringLiteral(":Empresa"), sEmpresa);
    q.exec();
    return q.next();
}

namespace valoresfinales {

namespace {

// Process parameters do not change during a run: each is read once.
QString parametro(const B1Holding& h, const QString& proceso, const QString& nombre, bool& encontro) {
    const QVariantList r = recuerda(h, {QStringLiteral("param"), proceso, nombre}, [&] {
        QString valor;
        bool hay = false;
        DM_Comun().Busca_param_proceso(proceso, nombre, valor, hay);
        return QVariantList{hay, hay ? valor.trimmed() : QString()};
    });
    encontro = r.value(0).toBool();
    return r.value(1).toString();
}

QString modeloValoracion(const B1Holding& h) {
    if (!h.run.bModelo_RF) return QStringLiteral("NO");
    const QString modeloRf = QStringLiteral("MODELO-RF");
    const QString& cartera = texto(h, B1Pos::Cartera);
    QString nodo;
    descripcionNodo(h, QStringLiteral("CARTERA"), cartera, QStringLiteral("MODELO_VAL"), nodo);
    bool porInstrumento = false;
    if (nodo.trimmed() == QStringLiteral("SI")) {
        parametro(h, texto(h, B1Pos::Instrumento), modeloRf, porInstrumento);
    }
    bool hayModelo = false;
    QString modelo = parametro(h, cartera, modeloRf, hayModelo);
    if (!hayModelo) modelo = parametro(h, empresa(h), modeloRf, hayModelo);
    // An instrument of a portfolio valued by model that has a model of its own is not reported as such.
    if (porInstrumento && hayModelo) return QStringLiteral("NO");
    return hayModelo ? modelo : QStringLiteral("NO");
}

QString cobertura(const B1Holding& h, const QString& empresaOmd) {
    const QString& transaccion = texto(h, B1Pos::Transaccion);
    const double fItem = numero(h, B1Pos::Item_Omd);
    if (h.run.bTipoCob_Universal) {
        const QVariantList* fila = filaDatoUniversal(h, empresaOmd, transaccion, folio(h), fItem, QStringLiteral("TIPOCOB"));
        const QString dato = fila ? fila->at(0).toString().trimmed() : QString();
        return dato.isEmpty() || dato == QStringLiteral("N") ? QStringLiteral("N") : dato;
    }
    if (h.run.bCobertura) {
        QString tipo;
        DM_ComunInversiones().Busca_Cobertura_XJV(empresaOmd, transaccion, folio(h), fItem, tipo);
        tipo = tipo.trimmed();
        if (!tipo.isEmpty() && tipo != QStringLiteral("N")) return QStringLiteral("S") + tipo;
    }
    return QStringLiteral("N");
}

// The list of valuation types of the run as one text: a type is recomputed when it occurs in it,
// even inside a longer type.
QString textoTiposValorizacion(const QStringList& tipos) {
    QStringList entre;
    for (const QString& t : tipos) entre << QStringLiteral("'") + t + QStringLiteral("'");
    return QStringLiteral(" ( ") + entre.join(QLatin1Char(',')) + QStringLiteral(" )");
}

double tirMercado(B1Holding& h) {
    const double tirPosicion = numero(h, B1Pos::Tir_Mercado);
    if (!h.run.bResult_TipoVal) return tirPosicion;
    std::optional<QString>& guardado = phaseLookups(h).valuationTypesText;
    if (!guardado) guardado = textoTiposValorizacion(h.run.tiposValorizacion);
    const QString tipos = *guardado;
    if (!DM_Comun().BuscaStr(tipos, texto(h, B1Pos::Tipo_Valuac_Mdo))) {
        return tirPosicion;
    }
    const TDateTime dia = h.run.form.fechaProceso;
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = texto(h, B1Pos::Tipo_Instrum);
    in.sEmisor = texto(h, B1Pos::Emisor);
    in.sInstrumento = texto(h, B1Pos::Instrumento);
    in.sSerie = texto(h, B1Pos::Serie);
    in.Nemotecnico = texto(h, B1Pos::Nemotecnico);
    in.dTasaEmision = numero(h, B1Pos::Tasa_Emision);
    in.sUnidadMonetaria = texto(h, B1Pos::Moneda_Instrum);
    in.sTipoNominales = texto(h, B1Pos::Tipo_Nominales);
    in.dFechaEmision = fecha(h, B1Pos::Fecha_Emision);
    in.dFechaVencimiento = fecha(h, B1Pos::Fecha_Vencimiento);
    in.dFechaCalculo = dia;
    in.dFechaCalculoOriginal = dia;
    in.dFechaCompra = fecha(h, B1Pos::Fecha_Operacion);
    in.dFechaPago = fecha(h, B1Pos::Fecha_de_Pago);
    in.sMoneda_Conversion = QStringLiteral("CLP");
    in.Valoriza_Par_Pte = QStringLiteral("TIR");
    in.Descriptor_Cargado = QStringLiteral("NO");
    in.Tabla_Desarr_Cargada = QStringLiteral("NO");
    TRegistro_Valoriza_Out out;
    out.Nominales = h.row.Valor_Nominal;
    out.ValorInvertidoUM = h.row.Valor_Pte_UM_Mdo;
    out.ValorInvertidoMC = h.row.Valor_Pte_MC_Mdo;
    QString modulo;
    QString mensaje;
    bool ok = false;
    Valoriza_General::Valoriza_Registro(in, out, modulo, mensaje, ok);
    if (!ok) {
        h.errores.Inserta_Errores(QStringLiteral("Error en Valorización al calcular tasa de mercado"),
                                  QStringLiteral(" Folio: ") + folio(h) + QStringLiteral("-") + item(h));
        // Whatever a failed valuation left in its output is no yield: the position's stands.
        return tirPosicion;
    }
    return out.TasaCalculo;
}

// The operation's own state, else the ticker's; only the normal state "1" is no increase.
QString incrementoRiesgo(const B1Holding& h, const QString& empresaOmd) {
    const TDateTime dia = h.run.form.fechaProceso;
    QString estado;
    const QVariantList* fila = filaDatoUniversal(h, empresaOmd, texto(h, B1Pos::Transaccion), folio(h),
                                                 numero(h, B1Pos::Item_Omd), QStringLiteral("ESTADO"));
    if (fila) {
        estado = fila->at(0).toString().trimmed();
    } else {
        // The ticker's state in force: one look-up per ticker and run.
        const QString& nemotecnico = texto(h, B1Pos::Nemotecnico);
        B1AnswersByText<QString>& estados = phaseLookups(h).tickerStates;
        const QString* guardado = estados.find(nemotecnico);
        if (guardado == nullptr) {
            static const QString sql =
                QStringLiteral("SELECT CODIGO_ESTADO FROM YQ_FIN_NEM_RFIJA_EST"
                               " WHERE Codigo_Nemotecnico = :Nemotecnico AND ") +
                session::lookups::validOnDay(QString(), QStringLiteral("Fecha")) +
                QStringLiteral(" ORDER BY FECHA_DESDE DESC");
            core::Query& q = h.run.sentencias->consulta(sql);
            q.bind(QStringLiteral(":Nemotecnico"), nemotecnico);
            session::lookups::bindValidOnDay(q, QStringLiteral("Fecha"), dia);
            q.exec();
            guardado = &estados.insert(nemotecnico, q.next() ? q.asString(0).trimmed() : QString());
        }
        estado = *guardado;
    }
    return estado.isEmpty() || estado == QStringLiteral("1") ? QStringLiteral("N") : QStringLiteral("S");
}

QString subyacente(const B1Holding& h) {
    if (h.row.Instrumento_Equiv.str() != QStringLiteral("BS")) return QStringLiteral("NA");
    static const QString sql =
        QStringLiteral("SELECT Valor FROM YQ_FIN_NEM_DATADI_UNI WHERE Nemotecnico = :Nemotecnico"
                       " AND Tipo_Dato = 'SUBYACB1' AND ") +
        session::lookups::validOnDay(QString(), QStringLiteral("Fecha")) + QStringLiteral(" ORDER BY Fecha_Desde DESC");
    core::Query& q = h.run.sentencias->consulta(sql);
    q.bind(QStringLiteral(":Nemotecnico"), texto(h, B1Pos::Nemotecnico));
    session::lookups::bindValidOnDay(q, QStringLiteral("Fecha"), h.run.form.fechaProceso);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QStringLiteral("NA");
}

QString efectoPatrimonio(const B1Holding& h, const QString& metodo) {
    if (metodoAlCosto(metodo)) return QStringLiteral("NA");
    if (h.run.bParamEfectoPatri) {
        const QString proceso = QStringLiteral("EFECTPATRI");
        for (const QString& clave : {texto(h, B1Pos::Instrumento), texto(h, B1Pos::Cartera), empresa(h)}) {
            bool encontro = false;
            const QString valor = parametro(h, proceso, clave, encontro);
            if (encontro) return valor;
        }
    }
    return h.sGrupo_Cartera.trimmed() == QStringLiteral("VIDA") ? QStringLiteral("NO") : QStringLiteral("SI");
}

QString garantiaEstatal(const B1Holding& h) {
    const QString codigo = h.row.Instrumento_Equiv.str();
    // A run's instrument codes are few: each is asked once.
    B1AnswersByText<bool>& garantizados = phaseLookups(h).stateGuaranteeByCode;
    const bool* guardado = garantizados.find(codigo);
    if (guardado == nullptr) {
        bool garantizado = false;
        DM_FuncionesMemory().Valida_Param_Proceso_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTGARANT"), codigo,
                                                      garantizado);
        guardado = &garantizados.insert(codigo, garantizado);
    }
    const bool garantizado = *guardado;
    if (!garantizado) {
        return QStringLiteral(" ");
    }
    QString nodo;
    if (descripcionNodo(h, QStringLiteral("NEMOTECNIC"), texto(h, B1Pos::Nemotecnico), QStringLiteral("GAREST"),
                        nodo) &&
        !nodo.trimmed().isEmpty()) {
        return nodo.trimmed().left(1);
    }
    return QStringLiteral("N");
}

}  // namespace

void marcasDeReporte(B1Holding& h, const QString& metodo) {
    const QString& empresaOmd = empresa(h);
    h.row.MODELO_VALORACION = modeloValoracion(h);
    h.row.COBERTURA = cobertura(h, empresaOmd);
    h.row.Tir_Mdo = tirMercado(h);
    h.row.INCREMENTO_RIESGO = incrementoRiesgo(h, empresaOmd);
    h.row.SUBYACENTE = subyacente(h);
    h.row.EFECTO_PATRIMONIO = efectoPatrimonio(h, metodo);
    h.row.GARANTIA_ESTATAL = garantiaEstatal(h);
}

}  // namespace valoresfinales

}  // namespace circular1835
