#include "tsa/reports/DurationVdt.h"

#include <cmath>

#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Ui.h"
#include "core/db/InList.h"
#include "core/db/LocalSql.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/register/LookupField.h"
#include "valuation/entry/Valoriza_General.h"

namespace tsa {

namespace {

using core::FieldType;

void defineVdt(core::MemTable& t) {
    t = core::MemTable(QStringLiteral("Tbl_VDT"));
    t.addField(QStringLiteral("PERIODO"), FieldType::String, 10);
    t.addField(QStringLiteral("RUT"), FieldType::String, 10);
    t.addField(QStringLiteral("FEC_COMPRA"), FieldType::String, 10);
    t.addField(QStringLiteral("FEC_VCTO"), FieldType::String, 10);
    t.addField(QStringLiteral("NEMOTEC"), FieldType::String, 30);
    t.addField(QStringLiteral("TIPO_INS"), FieldType::String, 10);
    t.addField(QStringLiteral("MONEDA"), FieldType::String, 15);
    t.addField(QStringLiteral("TIR_COMPRA"), FieldType::Float);
    t.addField(QStringLiteral("VALOR_RAZONABLE"), FieldType::Float);
    t.addField(QStringLiteral("DURACION"), FieldType::Float);
    t.addField(QStringLiteral("ESQ_AMORT"), FieldType::String, 10);
    t.addField(QStringLiteral("TSA"), FieldType::String, 10);
}

QString yyyymmdd(TDateTime d) {
    return core::ToQDate(d).toString(QStringLiteral("yyyyMMdd"));
}

// The supervisor's instrument code: by issuer, series, issuer type and country first, else the
// instrument's plain equivalence; a mortgage loan of a bank is "MHB", of anyone else "MHA".
QString instrumentType(const core::MemTable& r, TDateTime fecha, B1IdentityCaches& identidades) {
    auto& mem = DM_FuncionesMemory();
    const QString emisor = r.asString(QStringLiteral("Emisor")).trimmed();
    const QString instrumento = r.asString(QStringLiteral("Instrumento")).trimmed();
    QString tipoEmisor, descripcion, pais;
    bool found = false;
    identidades.Tipo_Emisor_Mem(emisor, fecha, tipoEmisor, descripcion, found);
    const double item = mem.default_direccion_Mem(emisor, fecha);
    mem.Pais_Para_CodGeo_Mem(mem.Codigo_Geo_IdDir_Mem(emisor, item), pais);
    QString codigo;
    if (!identidades.Busca_Equivalencia_Instrum_Mem(QStringLiteral("SVS-1835"), instrumento, tipoEmisor,
                                                    fecha, r.asString(QStringLiteral("Serie")).trimmed(),
                                                    emisor, pais, codigo)) {
        bool plain = false;
        mem.Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"), instrumento, fecha,
                                   codigo, plain);
        if (!plain)
            codigo.clear();
    }
    codigo = codigo.trimmed();
    if (codigo == u"MH")
        codigo = identidades.Tipo_Empresa_Mem(emisor, QStringLiteral("BCO"), fecha) ? QStringLiteral("MHB")
                                                                                    : QStringLiteral("MHA");
    return codigo;
}

// The scheme from what loads; a load that fails leaves what it loaded to decide.
QString schemeOf(const core::MemTable& r, TDateTime fecha) {
    const auto text = [&](const char* f) { return r.asString(QString::fromLatin1(f)).trimmed(); };
    TReg_descriptor descriptor;
    QString modulo, mensaje;
    bool ok = true;
    Valoriza_General::Carga_RegDes(
        text("Tipo_Instrum"), text("Nemotecnico"), text("Emisor"), text("Instrumento"), text("Serie"),
        text("Moneda_Instrum"), r.asFloat(QStringLiteral("Tasa_Emision")), descriptor, modulo, mensaje, ok);
    TArray_Mem_Desarr table;
    if (descriptor.NRO_CUPONES != 1) {
        TRegistro_Fechas fechas;
        QString metodo;
        TDateTime vencimiento = r.asDate(QStringLiteral("Fecha_Vcto"));
        ok = true;
        Valoriza_General::Carga_TabDesarr(
            text("Tipo_Instrum"), text("Emisor"), text("Instrumento"), text("Serie"), text("Nemotecnico"),
            descriptor.TIPO_NOMINALES, 100, r.asFloat(QStringLiteral("Tasa_Emision")),
            r.asDate(QStringLiteral("Fecha_Emision")), vencimiento, fecha, descriptor.TASA_VALOR_PAR, false,
            table, descriptor, fechas, metodo, TRegFormulaPAR(), modulo, mensaje, ok);
    }
    return amortisationScheme(descriptor, table);
}

}  // namespace

TDateTime vdtPeriodStart(TDateTime fechaProceso) {
    const QDate d = core::ToQDate(fechaProceso);
    return core::FromQDate(QDate(d.year(), d.month(), 1).addMonths(1).addYears(-1));
}

QString amortisationScheme(const TReg_descriptor& descriptor, const TArray_Mem_Desarr& table) {
    if (descriptor.NRO_CUPONES == 1)
        return QStringLiteral("CERO");
    const int n = std::min<int>(static_cast<int>(std::lround(descriptor.NRO_CUPONES)),
                                static_cast<int>(table.size()) - 1);
    const auto pago = [&](int k) { return DM_Comun().RoundD(4, table[k].Interes + table[k].Amortizacion); };
    int amortizan = 0, distintos = 0;
    for (int k = 1; k <= n; ++k)
        if (table[k].Amortizacion > 0)
            ++amortizan;
    for (int k = 2; k <= n - 1; ++k)
        if (pago(k) != pago(1))
            ++distintos;
    if (amortizan == 1)
        return QStringLiteral("BULLET");
    return distintos > 0 ? QStringLiteral("MIXTA") : QStringLiteral("FRANCES");
}

bool buildVdtList(const VdtSelection& s, core::MemTable& Tbl_VDT, bool& faltaNemoB1,
                  const std::function<void(int, int)>& progress) {
    defineVdt(Tbl_VDT);
    faltaNemoB1 = false;
    QStringList carteras;
    if (s.consolida) {
        carteras = session::reg::readCodes(
            QStringLiteral("SELECT Cartera FROM YQ_SYS_PARAM_EMPRESA WHERE Pid = :pid"),
            {{QStringLiteral(":pid"), s.pid}});
        if (carteras.isEmpty() || carteras.first().trimmed().isEmpty()) {
            core::ui().information(QStringLiteral("Duration para VTD"),
                                   QStringLiteral("No se especificaron carteras en consolidación"));
            return false;
        }
    } else {
        carteras << s.cartera.trimmed();
    }
    const core::InList enCarteras = core::makeInList(QStringLiteral("cartera"), carteras);
    const QDate fin = core::ToQDate(s.fechaProceso);
    core::Params params{{QStringLiteral(":inicio"), core::ToQDate(vdtPeriodStart(s.fechaProceso))},
                        {QStringLiteral(":fin"), fin},
                        {QStringLiteral(":fin_b1"), fin},
                        {QStringLiteral(":fin_mdo"), fin}};
    params += enCarteras.params;
    const core::MemTable rows = core::selectFrom(
        dmBaseDatos().Conexion_BaseDatos.handle(),
        QStringLiteral(
            "SELECT a.Fecha_Operacion, e.Tipo_Instrum, e.Nemotecnico, d.Nemotecnico_txt, e.Emisor, "
            "e.Instrumento, e.Serie,"
            " e.Moneda_Instrum, me.Codigo_Equiv AS Moneda_Equiv, e.Tasa_Emision, e.Fecha_Emision, a.Empresa, "
            "d.TSA,"
            " f.Fecha_Vcto, f.Tasa_Compra, f.Valor_Final_SVS_MC, f.Duration_Tasa_Emi"
            " FROM YQ_TRA_OMD a"
            " JOIN YQ_TRA_OMD_DET_RF e ON e.Folio_Interno = a.Folio_Interno AND e.Transaccion = a.Transaccion"
            " AND e.Empresa = a.Empresa"
            " JOIN YQ_SYS_EQUIVALEN b ON b.Codigo_Proceso = 'SVS-1835' AND b.Codigo_Objeto = 'INSTRUM'"
            " AND b.Codigo_Sistema = e.Instrumento"
            " AND b.Codigo_Equiv IN ('BB', 'BNEE', 'BU', 'BE', 'CLEAS', 'CS', 'BCU', 'BTU', 'MH', 'BEE')"
            " JOIN YQ_SYS_IDENTIDAD c ON c.Codigo_Identidad = a.Empresa"
            " LEFT JOIN YQ_SUP_1835_B1 d ON d.Fecha_Proceso = :fin_b1 AND d.Folio_interno = e.Folio_Interno"
            " AND d.Item_OMD = e.Item_Omd AND d.Transaccion = e.Transaccion AND d.Empresa = e.Empresa"
            " JOIN YQ_RES_MERCADO f ON f.Fecha_Cierre = :fin_mdo AND f.Folio_Interno = e.Folio_Interno"
            " AND f.Item_Omd = e.Item_Omd AND f.Transaccion = e.Transaccion AND f.Empresa = e.Empresa"
            " JOIN YQ_SYS_EQUIVALEN me ON me.Codigo_Proceso = 'SVS-1835' AND me.Codigo_Objeto = 'MONEDA'"
            " AND me.Codigo_Sistema = f.Moneda_Instrum AND me.Fecha_Desde <= f.Fecha_Cierre"
            " AND (me.Fecha_Hasta >= f.Fecha_Cierre OR me.Fecha_Hasta IS NULL)"
            " WHERE a.Fecha_Operacion BETWEEN :inicio AND :fin"
            " AND a.Transaccion IN (SELECT i.Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC i WHERE "
            "i.Implicancia = 'COMPRA')"
            " AND e.Cartera IN ") +
            enCarteras.sql + QStringLiteral(" ORDER BY a.Fecha_Operacion, f.Fecha_Vcto"),
        params);
    B1IdentityCaches identidades;
    const int total = rows.recordCount();
    int done = 0;
    const QString periodo = fin.toString(QStringLiteral("yyyyMM"));
    for (int r : rows.rows()) {
        core::MemTable row;
        row.copyStructureFrom(rows);
        row.append();
        for (int f = 0; f < rows.fieldCount(); ++f)
            row.field(f).setValue(rows.at(r, f).value());
        row.post();
        row.first();
        double rut = 0;
        QString digito, razon;
        DM_ComunInversiones().Valores_Identidad(row.asString(QStringLiteral("Empresa")).trimmed(), rut,
                                                digito, razon);
        QString nemo = row.asString(QStringLiteral("Nemotecnico_txt")).trimmed();
        if (nemo.isEmpty()) {
            nemo = row.asString(QStringLiteral("Nemotecnico")).trimmed();
            faltaNemoB1 = true;
        }
        Tbl_VDT.append();
        Tbl_VDT.setValue(QStringLiteral("PERIODO"), periodo);
        Tbl_VDT.setValue(
            QStringLiteral("RUT"),
            QStringLiteral("%1").arg(std::llround(rut), 8, 10, QLatin1Char('0')) + digito.trimmed());
        Tbl_VDT.setValue(QStringLiteral("FEC_COMPRA"),
                         yyyymmdd(row.asDate(QStringLiteral("Fecha_Operacion"))));
        Tbl_VDT.setValue(QStringLiteral("FEC_VCTO"), yyyymmdd(row.asDate(QStringLiteral("Fecha_Vcto"))));
        Tbl_VDT.setValue(QStringLiteral("NEMOTEC"), nemo);
        Tbl_VDT.setValue(QStringLiteral("TIPO_INS"), instrumentType(row, s.fechaProceso, identidades));
        Tbl_VDT.setValue(QStringLiteral("MONEDA"), row.asString(QStringLiteral("Moneda_Equiv")).trimmed());
        Tbl_VDT.setValue(QStringLiteral("TIR_COMPRA"), row.asFloat(QStringLiteral("Tasa_Compra")));
        Tbl_VDT.setValue(QStringLiteral("VALOR_RAZONABLE"),
                         DM_Comun().Redondeo(0, row.asFloat(QStringLiteral("Valor_Final_SVS_MC")) / 1000));
        Tbl_VDT.setValue(QStringLiteral("DURACION"), row.asFloat(QStringLiteral("Duration_Tasa_Emi")));
        Tbl_VDT.setValue(QStringLiteral("ESQ_AMORT"), schemeOf(row, s.fechaProceso));
        Tbl_VDT.setValue(QStringLiteral("TSA"), row.asString(QStringLiteral("TSA")).trimmed());
        Tbl_VDT.post();
        if (progress)
            progress(++done, total);
    }
    return true;
}

}  // namespace tsa
