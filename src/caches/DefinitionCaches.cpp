// Floating-rate coupon definitions and general-code defaults.

#include "caches/DefinitionCaches.h"

#include "caches/CacheQueries.h"
#include "core/Strings.h"

using namespace caches;

void DefinitionCaches::Carga_Flujos_Flotante_Mem() {
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Codigo_Identidad, Codigo_Instrumento, Serie, Cupon_Desde, Cupon_Hasta, Tipo_Tasa, Tratamiento,"
        "       Operacion, Factor, Amortizacion, Factor_Cap"
        "  FROM YQ_FIN_DEF_DESFLOT ORDER BY Codigo_Identidad, Codigo_Instrumento, Serie, Cupon_Desde"));
    q.exec();
    FloatingFlowTable fresh;
    while (q.next()) {
        fresh.Emisor.push_back(trimmedText(q, 0));
        fresh.Instrumento.push_back(trimmedText(q, 1));
        fresh.Serie.push_back(trimmedText(q, 2));
        fresh.Cupon_Desde.push_back(number(q, 3));
        fresh.Cupon_Hasta.push_back(number(q, 4));
        fresh.Tipo_Tasa.push_back(trimmedText(q, 5));
        fresh.Tratamiento.push_back(trimmedText(q, 6));
        fresh.Operacion.push_back(trimmedText(q, 7));
        fresh.Factor.push_back(number(q, 8));
        fresh.Amortizacion.push_back(number(q, 9));
        fresh.Factor_Cap.push_back(number(q, 10));
    }
    fresh.state.set(core::kNullDate);
    flujosFlotante_ = std::move(fresh);
}

void DefinitionCaches::Carga_Valores_Default_Cod_General_Mem() {
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Cod_General, Sistema, Transaccion, Cod_Detail FROM YQ_SYS_COD_DEFAULT ORDER BY Cod_General"));
    q.exec();
    GeneralCodeDefaultTable fresh;
    while (q.next()) {
        fresh.Cod_General.push_back(text(q, 0));
        fresh.Sistema.push_back(text(q, 1));
        fresh.Transaccion.push_back(trimmedText(q, 2));
        fresh.Cod_Detail.push_back(text(q, 3));
    }
    fresh.state.set(core::kNullDate);
    codigosDefault_ = std::move(fresh);
}

QString DefinitionCaches::default_codgen_Mem(const QString& sCod_General, const QString& sSistema,
                                             const QString& sTransaccion) {
    if (!codigosDefault_.state.loaded()) {
        Carga_Valores_Default_Cod_General_Mem();
    }
    const auto& t = codigosDefault_;
    // A text column read back through the driver may keep its trailing blanks.
    auto same = [](const QString& a, const QString& b) { return core::Trim(a) == core::Trim(b); };
    QString transaccion = core::Trim(sTransaccion);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < t.Cod_General.size(); ++i) {
            if (same(t.Cod_General[i], sCod_General) && same(t.Sistema[i], sSistema) &&
                t.Transaccion[i] == transaccion) {
                return t.Cod_Detail[i];
            }
        }
        if (transaccion.isEmpty()) {
            break;
        }
        transaccion.clear();
    }
    return QStringLiteral(" ");
}

void DefinitionCaches::Carga_Datos_Transaccion_Mem() {
    core::Query q = prepareQuery(
        QStringLiteral("SELECT CODIGO_TRANSACCION, RELACION, CODIGO_SISTEMA, DESCRIPCION FROM YQ_SYS_TRANSACCION"));
    q.exec();
    QHash<QString, TransactionDefinition> fresh;
    while (q.next()) {
        fresh.insert(trimmedText(q, 0), {trimmedText(q, 1), trimmedText(q, 2), text(q, 3)});
    }
    transacciones_ = std::move(fresh);
    transaccionesState_.set(core::kNullDate);
}

bool DefinitionCaches::Datos_Transaccion_Mem(const QString& sTransaccion, QString& sRelacion, QString& sSistema,
                                             QString& sDescripcion, QString& sModulo_Error, QString& sError) {
    if (!transaccionesState_.loaded()) {
        Carga_Datos_Transaccion_Mem();
    }
    const auto it = transacciones_.constFind(core::Trim(sTransaccion));
    if (it == transacciones_.constEnd() || it->Relacion.isEmpty()) {
        sModulo_Error = QStringLiteral("Definición de Transacciones");
        sError = QStringLiteral("¡Error en definición para transacción: ") + sTransaccion + QStringLiteral("!");
        return false;
    }
    sRelacion = it->Relacion;
    sSistema = it->Codigo_Sistema;
    sDescripcion = it->Descripcion;
    return true;
}

namespace {
QString motiveKey(const QString& empresa, const QString& transaccion, const QString& folio, double item) {
    return core::Trim(empresa) + QChar(0x1f) + core::Trim(transaccion) + QChar(0x1f) + core::Trim(folio) +
           QChar(0x1f) + QString::number(item, 'g', 15);
}
}  // namespace

void DefinitionCaches::Carga_Motivo_Mem(TDateTime dFecha) {
    core::Query q = prepareQuery(QStringLiteral(
        "SELECT Empresa, Transaccion, Folio_Interno, Item_Omd, Cod_Motivo FROM YQ_TRA_OMD_MOTIVO"
        " WHERE Fecha_Desde <= :fecha AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :hasta)"
        " ORDER BY Fecha_Desde DESC"));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(dFecha));
    q.bindDate(QStringLiteral(":hasta"), core::DateOf(dFecha));
    q.exec();
    QHash<QString, QString> fresh;
    while (q.next()) {
        // The latest row of an item comes first and wins.
        const QString key = motiveKey(text(q, 0), text(q, 1), text(q, 2), number(q, 3));
        if (!fresh.contains(key)) fresh.insert(key, trimmedText(q, 4));
    }
    motivos_ = std::move(fresh);
    motivosState_.set(dFecha);
}

QString DefinitionCaches::Busca_Motivo_Mem(const QString& sEmpresa, const QString& sTransaccion,
                                           const QString& sFolio, double fItem_Omd, TDateTime dFecha) {
    if (!motivosState_.holds(dFecha)) {
        Carga_Motivo_Mem(dFecha);
    }
    return motivos_.value(motiveKey(sEmpresa, sTransaccion, sFolio, fItem_Omd));
}

void DefinitionCaches::forgetDefinitionCaches() {
    flujosFlotante_ = {};
    codigosDefault_ = {};
    transaccionesState_.reset();
    transacciones_.clear();
    motivosState_.reset();
    motivos_.clear();
}
