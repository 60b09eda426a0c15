#include "circular1743/registers/RepoLoad.h"

#include "circular1743/registers/UnderlyingName.h"

#include <QList>
#include <cmath>
#include <stdexcept>

#include "caches/B1OperationCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "records/SeriesDescriptor.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "valuation/entry/Valoriza_General.h"

namespace circular1743 {

namespace {

// The repo positions valued at the closing date: those of a series with its descriptor, and those
// of other fixed-income kinds but mortgage-type ones ("R") and the instruments the supervisor
// codes "CFM". The operation's date and repo rate are the valuation's and the header's, or, where
// those were left empty, the header's and the detail's.
const char* const kSource = R"(
SELECT a.Empresa, a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Emisor, a.Instrumento, a.Serie,
       a.Nemotecnico, b.Tipo_Instrum, a.Valor_Nominal, b.Tasa_Mercado, COALESCE(c.Tasa_Pacto, b.Tasa_Pacto),
       b.Moneda_Pacto,
       a.Tasa_Mercado_Mdo, g.Tasa_Emision, a.Fecha_Emision, g.Unidad_Mon AS Moneda_Instrum,
       COALESCE(a.Fecha_Operacion, c.Fecha_Operacion), c.Fecha_Vcto_Pacto, c.Contraparte, b.Valor_Invertido_MC AS Monto_Activo_Objeto,
       a.Valor_Pte_MC_Cpa AS Valor_Pte_MC_MDO
  FROM YQ_RES_MERCADO a, YQ_TRA_OMD_DET_RF b, YQ_TRA_OMD c, YQ_FIN_INSTRUM h, YQ_FIN_DESCRIPTOR g
 WHERE %1
   AND b.Tipo_Instrum = 'S'
   AND g.Serie = a.Serie AND g.Codigo_Instrumento = a.Instrumento AND g.Codigo_Emisor = a.Emisor
UNION ALL
SELECT a.Empresa, a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Emisor, a.Instrumento, a.Serie,
       a.Nemotecnico, b.Tipo_Instrum, a.Valor_Nominal, b.Tasa_Mercado, COALESCE(c.Tasa_Pacto, b.Tasa_Pacto),
       b.Moneda_Pacto,
       a.Tasa_Mercado_Mdo, b.Tasa_Emision, a.Fecha_Emision, b.Moneda_Instrum,
       COALESCE(a.Fecha_Operacion, c.Fecha_Operacion), c.Fecha_Vcto_Pacto, c.Contraparte, b.Valor_Invertido_UM,
       a.Valor_Pte_MC_Cpa
  FROM YQ_RES_MERCADO a, YQ_TRA_OMD_DET_RF b, YQ_TRA_OMD c, YQ_FIN_INSTRUM h
 WHERE %1
   AND b.Tipo_Instrum NOT IN ('S', 'R')
   AND b.Instrumento NOT IN (SELECT Codigo_Sistema FROM YQ_SYS_EQUIVALEN
                              WHERE Codigo_Proceso = 'SUPER' AND Codigo_Objeto = 'INSTRUM' AND Codigo_Equiv = 'CFM')
 ORDER BY 5, 6, 7, 8)";

const char* const kCommon = R"(a.Fecha_Cierre = :fecha AND a.Empresa = :empresa AND a.Cartera = :cartera
   AND a.Item_Omd = b.Item_Omd AND a.Folio_Interno = b.Folio_Interno AND a.Transaccion = b.Transaccion
   AND a.Empresa = b.Empresa
   AND c.Empresa = b.Empresa AND c.Transaccion = b.Transaccion AND c.Folio_Interno = b.Folio_Interno
   AND a.Fecha_Vcto >= :fecha
   AND h.Cod_Instrumento = a.Instrumento AND h.Tipo_Instrumento = 'RF'
   AND a.Transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'PACTO'))";

struct Position {
    QString empresa, transaccion, folio, emisor, instrumento, serie, nemotecnico, tipoInstrum;
    double item = 0, valorNominal = 0, tasaMercado = 0, tasaPacto = 0, tasaMercadoMdo = 0, tasaEmision = 0;
    QString monedaPacto, monedaInstrum, contraparte;
    TDateTime fechaEmision = 0, fechaOperacion = 0, fechaVctoPacto = 0;
    double montoActivoObjeto = 0, valorPte = 0;
};

QList<Position> readPositions(const RepoLoadKey& key) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QString::fromLatin1(kSource).arg(QString::fromLatin1(kCommon)));
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(key.fecha));
    q.bind(QStringLiteral(":empresa"), key.empresa);
    q.bind(QStringLiteral(":cartera"), key.cartera);
    q.exec();
    QList<Position> positions;
    while (q.next()) {
        Position p;
        p.empresa = q.asString(0).trimmed();
        p.transaccion = q.asString(1).trimmed();
        p.folio = q.asString(2).trimmed();
        p.item = q.asDouble(3);
        p.emisor = q.asString(4).trimmed();
        p.instrumento = q.asString(5).trimmed();
        p.serie = q.asString(6).trimmed();
        p.nemotecnico = q.asString(7).trimmed();
        p.tipoInstrum = q.asString(8).trimmed();
        p.valorNominal = q.asDouble(9);
        p.tasaMercado = q.asDouble(10);
        p.tasaPacto = q.asDouble(11);
        p.monedaPacto = q.asString(12).trimmed();
        p.tasaMercadoMdo = q.asDouble(13);
        p.tasaEmision = q.asDouble(14);
        p.fechaEmision = q.asDate(15);
        p.monedaInstrum = q.asString(16).trimmed();
        p.fechaOperacion = q.asDate(17);
        p.fechaVctoPacto = q.asDate(18);
        p.contraparte = q.asString(19).trimmed();
        p.montoActivoObjeto = q.asDouble(20);
        p.valorPte = q.asDouble(21);
        positions << p;
    }
    return positions;
}

// An identity is found when it has a name, even without a tax number.
bool identity(const QString& code, double& rut, QString& digito, QString& nombre) {
    const bool found = DM_ComunInversiones().Valores_Identidad(code, rut, digito, nombre);
    return found || !nombre.trimmed().isEmpty();
}

class PositionLoad {
  public:
    PositionLoad(const RepoLoadKey& key, const Position& p,
                 const std::function<void(const RepoLoadError&)>& sink)
        : key_(key), p_(p), sink_(sink) {}

    // The register's row from the position; false when it is rejected.
    bool fill(core::MemTable& row);

  private:
    void fail(const QString& modulo, const QString& error) {
        if (sink_)
            sink_({p_.nemotecnico, p_.emisor, p_.instrumento, p_.serie, modulo, error});
    }
    QString underlyingName(const QString& codigoSuper);

    const RepoLoadKey& key_;
    const Position& p_;
    const std::function<void(const RepoLoadError&)>& sink_;
};

bool PositionLoad::fill(core::MemTable& row) {
    double rut = 0;
    QString digito, nombre;
    if (!identity(p_.emisor, rut, digito, nombre)) {
        fail(QStringLiteral("Datos Emisor : "), QStringLiteral("No encontró Rut para Emisor : ") + p_.emisor);
        return false;
    }
    const auto set = [&row](const char* field, const QVariant& value) {
        row.setValue(QString::fromLatin1(field), value);
    };
    set("TIPO_OPERACION", p_.transaccion);
    set("FOLIO_OPERACION", p_.folio.toDouble());
    set("ITEM_OPERACION", p_.item);
    row.field(QStringLiteral("FECHA_COMPRA")).setAsDate(p_.fechaOperacion);
    row.field(QStringLiteral("FECHA_VENCIMIENTO")).setAsDate(p_.fechaVctoPacto);
    set("PLAZO", p_.fechaVctoPacto - key_.fecha);
    set("CONTRAPARTE", p_.contraparte);
    double rutContraparte = 0;
    QString digitoContraparte, razonSocial;
    if (!identity(p_.contraparte, rutContraparte, digitoContraparte, razonSocial)) {
        fail(QStringLiteral("Datos Contraparte : "),
             QStringLiteral("No encontró Razón Social para Contraparte : ") + p_.contraparte);
        return false;
    }
    set("NOMBRE_CONTRAPARTE", razonSocial.trimmed());
    const double item = DM_Identidad_Direccion().default_direccion(p_.contraparte, key_.fecha);
    const QString pais =
        DM_Paises()
            .Pais_Para_CodGeo(DM_Identidad_Direccion().Codigo_Geo_IdDir(p_.contraparte, item))
            .trimmed();
    if (pais.isEmpty()) {
        if (sink_)
            sink_({QString(), p_.contraparte, QString(), QString(), QStringLiteral("Datos Contraparte : "),
                   QStringLiteral("No encontró Nacionalidad para Contraparte : ") + p_.contraparte});
        return false;
    }
    set("NACIONALIDAD", pais);
    set("RELACIONADO",
        DM_ComunInversiones().Emisores_Relacionado_Cia(key_.empresa, p_.contraparte, key_.fecha)
            ? QStringLiteral("RE")
            : QStringLiteral("NR"));
    QString codigoSuper;
    bool found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SUPER"), QStringLiteral("INSTRUM"),
                                                p_.instrumento, key_.fecha, codigoSuper, found);
    if (!found) {
        fail(QStringLiteral(" Equivalencia(SUPER): "),
             QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + p_.instrumento);
        codigoSuper = p_.instrumento;
    }
    set("ACTIVO_OBJETO_NOMBRE", underlyingName(codigoSuper.trimmed()));
    set("ACTIVO_OBJETO_MONTO", p_.montoActivoObjeto);
    set("MONEDA_INST", p_.monedaInstrum);
    set("SERIE", p_.serie);
    if (!identity(p_.emisor, rut, digito, nombre)) {
        fail(QStringLiteral("Datos Emisor : "), QStringLiteral("No encontró Rut para Emisor : ") + p_.emisor);
        return false;
    }
    set("NRO_RUT", rut);
    set("NRO_RUT_DV", digito.left(1));
    set("NOMINALES", p_.valorNominal);
    set("TIR_COMPRA", p_.tasaMercado);
    set("TASA_EMISION", p_.tasaEmision);
    set("TASA_FUTURO_CONTRATO", p_.tasaPacto);
    set("TASA_O_PRECIO_MDO", p_.tasaMercadoMdo);

    const QString usd = QStringLiteral("USD");
    double tcExtDolar = 0;
    QString modulo, mensaje;
    bool ok = true;
    if (p_.monedaPacto != usd) {
        DM_Leer_Valor_Cambio().conversion_unidad_mon(p_.monedaPacto, usd, QStringLiteral("BC"), key_.fecha, 1,
                                                     tcExtDolar, modulo, mensaje, ok);
        if (!ok) {
            fail(QStringLiteral("Tipo Cambio a DOLAR"),
                 QStringLiteral(" Moneda Pacto :") + p_.monedaPacto + mensaje);
            return false;
        }
    }
    double tcDolar = 0;
    DM_Leer_Valor_Cambio().conversion_unidad_mon(usd, QStringLiteral("CLP"), QStringLiteral("BC"), key_.fecha,
                                                 1, tcDolar, modulo, mensaje, ok);
    if (!ok) {
        fail(modulo, mensaje);
        return false;
    }
    set("TC_EXT_DOLAR", tcExtDolar);
    set("TC_DOLAR_OBSERVADO", tcDolar);
    set("VERTICE_RF_NOMBRE", QString());
    for (const char* zero : {"VERTICE_RF_MONTO", "VERTICE_UF_US", "VERTICE_UF", "VALOR_MERCADO"})
        set(zero, 0.0);
    set("MONEDA_MDO", QStringLiteral("CLP"));
    set("VALOR_PACTO", std::trunc(p_.valorPte / 1000));
    return true;
}

QString PositionLoad::underlyingName(const QString& codigoSuper) {
    UnderlyingHolding h;
    h.empresa = key_.empresa;
    h.cartera = key_.cartera;
    h.fecha = key_.fecha;
    h.transaccion = p_.transaccion;
    h.folio = p_.folio;
    h.item = p_.item;
    h.tipoInstrum = p_.tipoInstrum;
    h.nemotecnico = p_.nemotecnico;
    h.emisor = p_.emisor;
    h.instrumento = p_.instrumento;
    h.serie = p_.serie;
    h.monedaInstrum = p_.monedaInstrum;
    h.tasaEmision = p_.tasaEmision;
    h.fechaEmision = p_.fechaEmision;
    return circular1743::underlyingName(
        codigoSuper, h, [this](const QString& modulo, const QString& error) { fail(modulo, error); });
}

}  // namespace

RepoLoadOutcome RepoLoad::run(const RepoLoadKey& key, core::MemTable& rows, core::Progress& progress,
                              bool& lastLoaded) {
    DM_B1OperationCaches().Carga_Codigo_Externo_Mem();
    // A code added after an earlier load of the date counts in this one.
    DM_FuncionesMemory().Recarga_Valores_Equivalencia(key.fecha);
    const QList<Position> positions = readPositions(key);
    core::MemTable loaded;
    loaded.copyStructureFrom(rows);
    lastLoaded = true;
    progress.start(QStringLiteral("Seleccionando Registros ..."), static_cast<int>(positions.size()));
    int done = 0;
    for (const Position& p : positions) {
        progress.setText(QStringLiteral(" Folio : ") + p.folio + QStringLiteral(" - ") +
                         QStringLiteral(" Item : ") + QString::number(p.item, 'g', 15) +
                         QStringLiteral(" - ") + p.emisor + QStringLiteral(" - ") + p.instrumento +
                         QStringLiteral(" - ") + p.serie + QStringLiteral(" - ") + p.nemotecnico);
        if (progress.cancelled())
            return RepoLoadOutcome::Cancelled;
        loaded.append();
        lastLoaded = PositionLoad(key, p, error).fill(loaded);
        if (lastLoaded)
            loaded.post();
        else
            loaded.cancel();
        progress.setRecord(++done);
    }
    for (int row : loaded.rows()) {
        rows.append();
        for (int f = 0; f < loaded.fieldCount(); ++f)
            rows.field(f).setValue(loaded.at(row, f).value());
        rows.post();
    }
    progress.finish();
    return RepoLoadOutcome::Loaded;
}

}  // namespace circular1743
