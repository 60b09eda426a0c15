#include "circular1835/b8_b11/B9B10Step.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <memory>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b8_b11/B9B10Layout.h"
#include "circular1835/b8_b11/B9Selection.h"
#include "generator/GeneratorFile.h"
#include "generator/GeneratorWriteStep.h"
#include "core/FileReplacement.h"
#include "core/Progress.h"
#include "core/Settings.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Carteras.h"
#include "session/startup/RunId.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/exceptions/FormulaExceptions.h"

namespace circular1835 {

namespace {

using generator::ErrorList;
using Foco = B9Outcome::Foco;
using Fin = B9Outcome::Fin;

// Their currency is the descriptor's own code: the supervisor has no equivalence for them.
bool fundLike(const QString& instrumento) {
    static const QStringList codes{"CFIE", "CFICE", "ETF", "ETFA", "ETFB", "ETFC", "CFMIE", "CFM"};
    return codes.contains(instrumento.trimmed());
}

bool prepaymentSeries(const TReg_descriptor& des, const QString& instrumentoEquiv) {
    return des.OPCION_PREPAGO.trimmed() == QLatin1String("V") &&
           des.Tipo_pago.trimmed() != QLatin1String("TD") &&
           instrumentoEquiv.trimmed() == QLatin1String("CLEAS");
}

int periodOf(TDateTime fecha) {
    int y = 0, m = 0, d = 0;
    core::DecodeDate(fecha, y, m, d);
    return y * 100 + m;
}

// The reporting company of both headers, from the portfolio code alone.
struct Company {
    generator::FileCompany header;
    QString rut9;  // the tax number as the records carry it
};

// The series' descriptor and the engine's coupon table built for the process date, as the
// valuation builds it; a failure adds its error row.
class SeriesTable {
  public:
    explicit SeriesTable(TDateTime fechaProceso) : fechaProceso_(fechaProceso) {}

    bool descriptor(const QString& emisor, const QString& instrumento, const QString& serie,
                    ErrorList& errores) {
        QString modulo, mensaje;
        bool ok = false;
        des = TReg_descriptor{};
        DM_ComunInversiones().Carga_Descriptor(emisor, instrumento, serie, des, modulo, mensaje, ok);
        if (!ok)
            errores.Inserta_Errores(modulo, mensaje);
        return ok;
    }

    bool table(const QString& nemotecnico, TDateTime fechaEmision, ErrorList& errores) {
        QString modulo, mensaje;
        bool ok = false;
        TRegFormulaPAR par;
        TRegFormulaTIR tir;
        DM_FuncionesMemory().carga_parametros_formulas_Mem(des.COD_CALC_PAR_D, des.COD_CALC_TIR_D, par, ok,
                                                           mensaje, modulo, tir);
        if (!ok) {
            errores.Inserta_Errores(modulo, mensaje);
            return false;
        }
        const QString metodo =
            DM_Excepcion_Calculos::Metodo_Sin_Tasa_Referencia(des.COD_CALC_PAR_D, fechaProceso_);
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = fechaProceso_;
        fechas.Fecha_Emision = fechaEmision;
        fechas.Fecha_Compra = fechaProceso_;
        ok = true;
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(cupones, nemotecnico, des, fechas, metodo, true, true,
                                                     modulo, mensaje, ok);
        if (!ok)
            errores.Inserta_Errores(modulo, mensaje);
        return ok;
    }

    bool prepayment(ErrorList& errores) {
        QString modulo, mensaje;
        bool ok = true;
        DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr_Prepago(
            prepago, des.CODIGO_EMISOR, des.CODIGO_INSTRUMENTO, des.SERIE, des.TIPO_AMORTIZAC,
            static_cast<int>(std::llround(des.NRO_CUPONES)), des.TASA_EMISION, modulo, mensaje, ok);
        if (!ok)
            errores.Inserta_Errores(modulo, mensaje);
        return ok;
    }

    bool hasPrepaymentTable() {
        return DM_Tabla_Mem_Desarr_TFija().Existe_Tabla_Desarr_Prepago(des.CODIGO_EMISOR,
                                                                       des.CODIGO_INSTRUMENTO, des.SERIE);
    }

    TReg_descriptor des;
    TArray_Mem_Desarr cupones;
    TArray_Mem_Desarr prepago;

  private:
    TDateTime fechaProceso_;
};

// The progress caption of the automatic run: the stem, then the phase or the file's path.
QString closingCaption(const QString& phase, const QString& path) {
    const QString titulo = DM_Global_Var().sTituloCierre;
    return titulo.startsWith(QLatin1Char('P')) ? titulo + phase : titulo + path.trimmed();
}

// What a writing that failed before the new files took their place left of each file: the one it
// found, or none. The failure names one file; both stay as they were.
QString leftAsTheyWere(const QString& b9, const QString& b10) {
    const bool hay9 = QFileInfo::exists(b9);
    const bool hay10 = QFileInfo::exists(b10);
    const QString d = QFileInfo(b9).fileName();
    const QString t = QFileInfo(b10).fileName();
    if (hay9 == hay10)
        return QStringLiteral("los archivos %1 y %2 %3")
            .arg(d, t, hay9 ? QStringLiteral("no se modificaron") : QStringLiteral("no se generaron"));
    const auto one = [](const QString& name, bool existed) {
        return QStringLiteral("el archivo %1 %2")
            .arg(name, existed ? QStringLiteral("no se modificó") : QStringLiteral("no se generó"));
    };
    return one(d, hay9) + QStringLiteral(" y ") + one(t, hay10);
}

class B9B10Run {
  public:
    B9B10Run(const B9Inputs& in, bool bCierre, ErrorList& errores, TmpDescB9& lista, core::Ui& ui,
             core::Progress& progress)
        : in_(in),
          bCierre_(bCierre),
          errores_(errores),
          lista_(lista),
          ui_(ui),
          progress_(progress),
          series_(in.form.fechaProceso) {}

    B9Outcome run();

  private:
    bool checks();
    bool company();
    bool replaceQuestion(const QString& path);
    void descriptors(core::AnsiTextFile& file);
    bool describe(const B9SelectionRow& row, core::AnsiTextFile& file);
    void externalDescriptors(core::AnsiTextFile& file);
    void flows(core::AnsiTextFile& file);
    void flowsOf(const B9Descriptor& d, core::AnsiTextFile& file);
    bool maturity(const QString& nemotecnico, double cupon, TDateTime& fecha);
    void writeFlow(const QString& ticker, const QString& rut, const QString& dv,
                   const TRegArrayMemDesarr& entry, TDateTime fecha, core::AnsiTextFile& file);
    void externalFlows(core::AnsiTextFile& file);
    bool write(const core::RecordLayout& layout, const core::RecordValues& values, core::AnsiTextFile& file);
    void stopIfCancelled();

    struct Cancelled {};

    const B9Inputs& in_;
    bool bCierre_;
    ErrorList& errores_;
    TmpDescB9& lista_;
    core::Ui& ui_;
    core::Progress& progress_;
    SeriesTable series_;
    B9Outcome out_;
    QString cartera_;
    Company company_;
    bool externas_ = false;
    std::unique_ptr<core::Query> fechas_;  // the variable maturity dates
    // A value that does not fit its field: the file being written is not generated, nor its pair.
    void refuse() {
        if (!sinGenerar_.contains(escribiendo_))
            sinGenerar_ << escribiendo_;
    }
    QString escribiendo_;     // the name of the file being written
    QStringList sinGenerar_;  // the files a record of which did not fit
};

bool B9B10Run::checks() {
    const auto refuse = [this](const QString& message, Foco foco) {
        ui_.error(kCaptionGeneracionB9B10, message);
        out_.foco = foco;
        return false;
    };
    if (in_.form.cartera.trimmed().isEmpty())
        return refuse(QStringLiteral(" Debe Seleccionar una Cartera"), Foco::Cartera);
    if (in_.fechaInicial == 0)
        return refuse(QStringLiteral("Seleccione Fecha Inicial"), Foco::FechaInicial);
    if (in_.form.fechaProceso == 0)
        return refuse(QStringLiteral("Seleccione Fecha Proceso"), Foco::FechaProceso);
    if (in_.form.directorioDestino.trimmed().isEmpty())
        return refuse(QStringLiteral("Seleccione Directorio destino"), Foco::Directorio);
    if (!in_.mhCleas && !in_.inversionExtranjera)
        return refuse(QStringLiteral("Seleccione MH,Cleas o Inversión Extranjera"), Foco::MHCleas);
    return true;
}

bool B9B10Run::company() {
    QString descripcion, identidad, moneda, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(QString(), cartera_, descripcion, identidad, moneda, prorrateo, found);
    if (!found) {
        ui_.error(kCaptionGeneracionB9B10, QStringLiteral("No Existe Información para Cartera") + cartera_);
        return false;
    }
    generator::FileCompany& c = company_.header;
    if (!DM_ComunInversiones().Valores_Identidad(identidad, c.rut, c.dv, c.nombre)) {
        ui_.error(kCaptionGeneracionB9B10,
                  QStringLiteral("No Existe Información para Códigio de Identidad Cliente") + identidad +
                      QStringLiteral(" de Cartera ") + cartera_);
        return false;
    }
    company_.rut9 =
        QStringLiteral("%1").arg(static_cast<qint64>(std::llround(c.rut)), 9, 10, QLatin1Char('0'));
    return true;
}

bool B9B10Run::replaceQuestion(const QString& path) {
    if (bCierre_ || !QFileInfo::exists(path))
        return true;
    return ui_.question(kCaptionGeneracionB9B10, QStringLiteral("El archivo : ") +
                                                     QFileInfo(path).fileName() +
                                                     QStringLiteral(" ya existe.\n¿Desea Reemplazarlo?"));
}

void B9B10Run::stopIfCancelled() {
    if (progress_.cancelled())
        throw Cancelled{};
}

bool B9B10Run::write(const core::RecordLayout& layout, const core::RecordValues& values,
                     core::AnsiTextFile& file) {
    QString record, error;
    if (!core::renderRecord(layout, values, record, &error)) {
        errores_.Inserta_Errores(layout.name, error);
        refuse();
        return false;
    }
    file.writeLine(record);
    return true;
}

void B9B10Run::descriptors(core::AnsiTextFile& file) {
    B9Scope scope;
    scope.fechaInicial = in_.fechaInicial;
    scope.fechaProceso = in_.form.fechaProceso;
    scope.consolida = in_.form.consolida;
    scope.empresa = DM_Variables_Menu().sEmpresa_Usuario;
    scope.cartera = in_.form.cartera.trimmed();
    if (scope.consolida) {
        const qint64 pid = session::RunId();
        scope.empresas = generator::runPairs(QStringLiteral("Empresa"), pid);
        scope.carteras = generator::runPairs(QStringLiteral("Cartera"), pid);
    }
    scope.mhCleas = in_.mhCleas;
    scope.inversionExtranjera = in_.inversionExtranjera;
    const B9SelectionRows leidas = readB9Selection(b9Selection(scope));
    progress_.start(bCierre_ ? closingCaption(QStringLiteral(" (Descriptor)"), out_.archivoB9)
                             : QStringLiteral("Registro Descriptor"),
                    static_cast<int>(leidas.rows.size()));
    int handled = 0;
    for (const B9SelectionRow& row : leidas.rows) {
        progress_.setText(QStringLiteral("Registro Descriptor : ") + QString::number(handled));
        progress_.setRecord(++handled);
        stopIfCancelled();
        errores_.setHolding(row.Nemotecnico_Txt, row.Emisor, row.Instrumento, row.Serie);
        if (row.error)
            std::rethrow_exception(row.error);
        describe(row, file);
    }
    if (leidas.error)
        std::rethrow_exception(leidas.error);
    errores_.setHolding(QString(), QString(), QString(), QString());
}

bool B9B10Run::describe(const B9SelectionRow& row, core::AnsiTextFile& file) {
    B9Descriptor d;
    d.Emisor = row.Emisor.trimmed();
    d.Instrumento = row.Instrumento.trimmed();
    d.Instrumento_Equiv = row.Instrumento_Equiv.trimmed();
    d.Serie = row.Serie.trimmed();
    d.Nemotecnico_Txt = row.Nemotecnico_Txt;
    d.Nemotecnico = row.Nemotecnico.trimmed();
    d.Fecha_Emision = row.Fecha_Emision;
    const QString paisEmisor = row.PAIS_EMISOR.trimmed();
    const TDateTime fp = in_.form.fechaProceso;

    if (!series_.descriptor(d.Emisor, d.Instrumento, d.Serie, errores_))
        return false;
    // Building the table proves the series can be developed; file B9 does not carry it.
    if (!series_.table(d.Nemotecnico, d.Fecha_Emision, errores_))
        return false;
    const TReg_descriptor& des = series_.des;
    const bool prepago = prepaymentSeries(des, d.Instrumento_Equiv);
    if (prepago && !series_.prepayment(errores_))
        return false;
    const QString key = d.Nemotecnico_Txt.trimmed();
    if (lista_.count(key))
        return false;

    QString moneda = des.UNIDAD_MON;
    if (!fundLike(d.Instrumento)) {
        bool found = false;
        moneda.clear();
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("MONEDA"),
                                                    des.UNIDAD_MON, fp, moneda, found);
        if (!found) {
            errores_.Inserta_Errores(
                QStringLiteral("Equivalencia(SVS-1835): "),
                QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + des.UNIDAD_MON);
            return false;
        }
    }
    BaseRateDefinition base;
    {
        QString modulo, mensaje;
        bool ok = false;
        DM_ComunInversiones().Obtener_Tasa_base(des.TASA_VALOR_PTE, base, modulo, mensaje, ok);
        if (!ok) {
            errores_.Inserta_Errores(modulo, mensaje);
            return false;
        }
    }

    const bool cleas = d.Instrumento_Equiv == QLatin1String("CLEAS");
    if (cleas) {
        d.Rut_Txt = company_.rut9;
        d.DV_Txt = company_.header.dv;
    } else if (paisEmisor != QLatin1String("CL")) {
        d.Rut_Txt = QStringLiteral("000000000");
        d.DV_Txt = QStringLiteral("E");
    } else {
        d.Rut_Txt = row.Rut_Txt.trimmed();
        d.DV_Txt = row.Dv_Txt.trimmed();
    }
    bool numeric = true;
    const double rut = d.Rut_Txt.isEmpty() ? 0 : d.Rut_Txt.toDouble(&numeric);
    if (!numeric) {
        errores_.Inserta_Errores(QStringLiteral("RUT Emisor"),
                                 QStringLiteral("El RUT del emisor no es un número: ") + d.Rut_Txt);
        return false;
    }
    const bool opcion = cleas && des.OPCION_PREPAGO.trimmed() == QLatin1String("V");

    core::RecordValues v{
        {QStringLiteral("RUT_DEL_EMISOR"), rut},
        {QStringLiteral("VERIFICADOR"), d.DV_Txt},
        {QStringLiteral("CODIGO_NEMOTECNICO"), d.Nemotecnico_Txt},
        {QStringLiteral("TIPO_INSTRUMENTO"), d.Instrumento_Equiv},
        {QStringLiteral("FECHA_EMISION"), d.Fecha_Emision},
        {QStringLiteral("TASA_EMISION"), des.TASA_EMISION},
        {QStringLiteral("TASA_DESCTO"), des.TASA_EFECTIVA},
        {QStringLiteral("UNIDAD_MONETARIA"), moneda.trimmed()},
        {QStringLiteral("DIAS_REF_TASA_DCTO"), base.iDiasBase},
        {QStringLiteral("TRATAMIENTO"),
         des.TIPO_VENCIMIENTO.trimmed() == QLatin1String("VA") ? QStringLiteral("CV") : QStringLiteral("CC")},
        {QStringLiteral("NRO_FLUJOS"), des.NRO_CUPONES},
        {QStringLiteral("MESES_ENTRE_VENCIMIENTO"), des.PERIODO_PAGO},
        {QStringLiteral("TIPO_INTERES"), base.sTipoInteres},
        {QStringLiteral("TIPO_NOMINALES"), QStringLiteral("I")},
        {QStringLiteral("OPCION_PREPAGO"),
         cleas ? (opcion ? QStringLiteral("S") : QStringLiteral("N")) : QStringLiteral(" ")},
        {QStringLiteral("FECHA_OPCION"), opcion ? des.FECHA_PREPAGO : 0.0},
        {QStringLiteral("PLAZO_GRACIA"), des.Periodo_Gracia},
    };
    // Both records are rendered before either is written: the series is described whole or not at all.
    QString ordinary, prepayment, error;
    const bool second = prepago && series_.hasPrepaymentTable();
    B9Descriptor r = d;
    if (second) {
        r.Nemotecnico_Txt = key + QLatin1Char('R');
        r.Rut_Txt = company_.rut9;
        r.DV_Txt = company_.header.dv;
        r.Registro_Prepago = QStringLiteral("S");
    }
    core::RecordValues rv = v;
    rv.insert(QStringLiteral("CODIGO_NEMOTECNICO"), r.Nemotecnico_Txt);
    rv.insert(QStringLiteral("RUT_DEL_EMISOR"), company_.header.rut);
    rv.insert(QStringLiteral("VERIFICADOR"), company_.header.dv);
    if (!core::renderRecord(b9DetailLayout(), v, ordinary, &error) ||
        (second && !core::renderRecord(b9DetailLayout(), rv, prepayment, &error))) {
        errores_.Inserta_Errores(b9DetailLayout().name, error);
        refuse();
        return false;
    }
    file.writeLine(ordinary);
    ++out_.descriptores;
    d.Nemotecnico_Txt = key;
    d.Registro_Prepago = QStringLiteral("N");
    lista_.emplace(key, d);
    if (second) {
        file.writeLine(prepayment);
        ++out_.descriptores;
        lista_.emplace(r.Nemotecnico_Txt, r);
    }
    return true;
}

void B9B10Run::externalDescriptors(core::AnsiTextFile& file) {
    if (!externas_)
        return;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT RUT_DEL_EMISOR, VERIFICADOR, CODIGO_NEMOTECNICO, TIPO_INSTRUMENTO, FECHA_EMISION, "
        "TASA_EMISION,"
        " TASA_DESCTO, UNIDAD_MONETARIA, DIAS_REF_TASA_DCTO, TRATAMIENTO, NRO_FLUJOS, "
        "MESES_ENTRE_VENCIMIENTO,"
        " TIPO_INTERES, TIPO_NOMINALES, OPCION_PREPAGO, FECHA_OPCION, PLAZO_GRACIA FROM YQ_EXTERNA_B9"
        " WHERE PERIODO = :periodo ORDER BY CODIGO_NEMOTECNICO"));
    q.bind(QStringLiteral(":periodo"), periodOf(in_.form.fechaProceso));
    q.exec();
    static const QStringList texts{"VERIFICADOR",      "CODIGO_NEMOTECNICO", "TIPO_INSTRUMENTO",
                                   "UNIDAD_MONETARIA", "TRATAMIENTO",        "TIPO_INTERES",
                                   "TIPO_NOMINALES",   "OPCION_PREPAGO"};
    while (q.next()) {
        stopIfCancelled();
        core::RecordValues v;
        for (const QString& c : q.columnNames()) {
            const QString column = c.toUpper();
            if (texts.contains(column))
                v.insert(column, q.asString(c).trimmed());
            else
                v.insert(column, q.asDouble(c));
        }
        if (write(b9ExternalLayout(), v, file))
            ++out_.descriptores;
    }
}

bool B9B10Run::maturity(const QString& nemotecnico, double cupon, TDateTime& fecha) {
    if (!fechas_) {
        fechas_ = std::make_unique<core::Query>(dmBaseDatos().Conexion_BaseDatos);
        fechas_->prepare(QStringLiteral(
            "SELECT Fecha_Vencimiento FROM YQ_FIN_Nem_Fechas WHERE Codigo_Nemotecnico = :Nemotecnico"
            " AND Nro_Cupon = :Cupon"));
    }
    fechas_->bind(QStringLiteral(":Nemotecnico"), nemotecnico);
    fechas_->bind(QStringLiteral(":Cupon"), cupon);
    fechas_->exec();
    const bool found = fechas_->next() && !fechas_->isNull(0);
    if (found)
        fecha = fechas_->asDate(0);
    fechas_->finish();
    if (!found) {
        errores_.Inserta_Errores(QStringLiteral("Fecha Vcto.Variable :"),
                                 QStringLiteral(" No Existe Fecha Vcto. Variable Nemotécnico ") +
                                     nemotecnico + QStringLiteral(" Cupón :") + QString::number(cupon));
    }
    return found;
}

void B9B10Run::writeFlow(const QString& ticker, const QString& rut, const QString& dv,
                         const TRegArrayMemDesarr& entry, TDateTime fecha, core::AnsiTextFile& file) {
    const double base = series_.des.BASE_ORIGINAL;
    const auto per100 = [base](double x) { return base == 100 ? x : x * 100 / base; };
    const core::RecordValues v{
        {QStringLiteral("RUT_DEL_EMISOR"), rut.toDouble()},
        {QStringLiteral("VERIFICADOR"), dv},
        {QStringLiteral("NEMOTECNICO"), ticker},
        {QStringLiteral("NRO_CUPON"), entry.Nro_Cupon},
        {QStringLiteral("FECHA_VCTO_CUPON"), fecha},
        {QStringLiteral("INTERES"), DM_Comun().Redondeo(6, per100(entry.Interes))},
        {QStringLiteral("AMORTIZACION"), DM_Comun().Redondeo(6, per100(entry.Amortizacion))},
        {QStringLiteral("SALDO_INSOLUTO"), DM_Comun().Redondeo(6, per100(entry.Saldo_Insoluto))},
    };
    if (write(b10DetailLayout(), v, file))
        ++out_.flujos;
}

void B9B10Run::flowsOf(const B9Descriptor& d, core::AnsiTextFile& file) {
    if (!series_.descriptor(d.Emisor, d.Instrumento, d.Serie, errores_))
        return;
    TReg_descriptor& des = series_.des;
    if (des.BASE_ORIGINAL == 0) {
        errores_.Inserta_Errores(QStringLiteral("Lectura de Descriptor"),
                                 QStringLiteral("Base Conversión en descriptor ") + des.CODIGO_EMISOR +
                                     QStringLiteral(" - ") + des.CODIGO_INSTRUMENTO + QStringLiteral(" - ") +
                                     des.SERIE);
        return;
    }
    if (!series_.table(d.Nemotecnico, d.Fecha_Emision, errores_))
        return;
    const bool variable = des.TIPO_VENCIMIENTO.trimmed() == QLatin1String("VA");
    const int cupones = static_cast<int>(std::trunc(des.NRO_CUPONES));
    // A table shorter than its descriptor says is reported, never read past its end.
    const auto within = [this](const TArray_Mem_Desarr& t, int k) {
        if (k < static_cast<int>(t.size()) && k <= t.lastCoupon)
            return true;
        errores_.Inserta_Errores(
            QStringLiteral("Tabla de Desarrollo"),
            QStringLiteral("La tabla de desarrollo no tiene el cupón ") + QString::number(k));
        return false;
    };
    for (int k = 1; k <= cupones; ++k) {
        if (!within(series_.cupones, k))
            break;
        const TRegArrayMemDesarr& entry = series_.cupones[static_cast<size_t>(k)];
        TDateTime fecha = entry.Fecha_Vcto;
        if (variable && !maturity(d.Nemotecnico, entry.Nro_Cupon, fecha))
            continue;
        writeFlow(d.Nemotecnico_Txt, d.Rut_Txt, d.DV_Txt, entry, fecha, file);
    }
    if (!prepaymentSeries(des, d.Instrumento_Equiv) || !series_.hasPrepaymentTable() ||
        !series_.prepayment(errores_))
        return;
    const QString ticker = d.Nemotecnico_Txt.trimmed() + QLatin1Char('R');
    for (int k = 1; k <= cupones; ++k) {
        if (!within(series_.prepago, k))
            break;
        const TRegArrayMemDesarr& entry = series_.prepago[static_cast<size_t>(k)];
        // The prepayment rows carry no dates: the ordinary coupon of the same number gives it.
        TDateTime fecha =
            k < static_cast<int>(series_.cupones.size()) ? series_.cupones[size_t(k)].Fecha_Vcto : 0;
        if (variable && !maturity(d.Nemotecnico, entry.Nro_Cupon, fecha))
            continue;
        writeFlow(ticker, company_.rut9, company_.header.dv, entry, fecha, file);
    }
}

void B9B10Run::flows(core::AnsiTextFile& file) {
    progress_.start(bCierre_ ? closingCaption(QStringLiteral(" (Tabla Desarrollo)"), out_.archivoB10)
                             : QStringLiteral("Registro Flujos"),
                    static_cast<int>(lista_.size()));
    int handled = 0;
    for (const auto& [key, d] : lista_) {
        progress_.setText(QStringLiteral("Registro Flujos : ") + QString::number(handled));
        progress_.setRecord(++handled);
        stopIfCancelled();
        if (d.Registro_Prepago == QLatin1String("S"))
            continue;
        flowsOf(d, file);
    }
}

void B9B10Run::externalFlows(core::AnsiTextFile& file) {
    if (!externas_)
        return;
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(QStringLiteral(
        "SELECT RUT_DEL_EMISOR, VERIFICADOR, NEMOTECNICO, NRO_CUPON, FECHA_VCTO_CUPON, INTERES, AMORTIZACION,"
        " SALDO_INSOLUTO FROM YQ_EXTERNA_B10 WHERE PERIODO = :periodo ORDER BY NEMOTECNICO, NRO_CUPON"));
    q.bind(QStringLiteral(":periodo"), periodOf(in_.form.fechaProceso));
    q.exec();
    while (q.next()) {
        stopIfCancelled();
        const core::RecordValues v{
            {QStringLiteral("RUT_DEL_EMISOR"), q.asDouble(0)},
            {QStringLiteral("VERIFICADOR"), q.asString(1).trimmed()},
            {QStringLiteral("NEMOTECNICO"), q.asString(2).trimmed()},
            {QStringLiteral("NRO_CUPON"), q.asDouble(3)},
            {QStringLiteral("FECHA_VCTO_CUPON"), q.asString(4).left(8)},
            {QStringLiteral("INTERES"), DM_Comun().Redondeo(6, q.asDouble(5))},
            {QStringLiteral("AMORTIZACION"), DM_Comun().Redondeo(6, q.asDouble(6))},
            {QStringLiteral("SALDO_INSOLUTO"), DM_Comun().Redondeo(6, q.asDouble(7))},
        };
        if (write(b10ExternalLayout(), v, file))
            ++out_.flujos;
    }
}

B9Outcome B9B10Run::run() {
    if (!checks())
        return out_;
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    if (!menu.sArchivo_Ini.isEmpty())
        core::IniSettings(menu.sArchivo_Ini)
            .writeString(QStringLiteral("SVS-1835"), QStringLiteral("Directorio_Destino"),
                         in_.form.directorioDestino);
    errores_.clear();
    lista_.clear();
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    const TDateTime fp = in_.form.fechaProceso;
    try {
        const qint64 pid = session::RunId();
        cartera_ = in_.form.consolida
                       ? DM_ComunInversiones().Determina_Cartera_Pid(menu.sEmpresa_Usuario, double(pid))
                       : in_.form.cartera.trimmed();
        const QStringList carteras =
            in_.form.consolida ? generator::runPairs(QStringLiteral("Cartera"), pid) : QStringList{cartera_};
        const QString grupo = generator::groupLetter(in_.form.consolida, cartera_, carteras);
        const QDir dir(in_.form.directorioDestino);
        out_.archivoB9 = dir.filePath(generator::fileName(QLatin1Char('D'), fp, grupo));
        out_.archivoB10 = dir.filePath(generator::fileName(QLatin1Char('T'), fp, grupo));
        // Both questions come first: a "no" to either leaves both earlier files as they were.
        if (!replaceQuestion(out_.archivoB9) || !replaceQuestion(out_.archivoB10))
            return out_;
        if (!company())
            return out_;
        core::FileReplacement b9(db, out_.archivoB9);
        core::FileReplacement b10(db, out_.archivoB10);
        QString error;
        const auto notWritten = [&] {
            ui_.error(kCaptionGeneracionB9B10,
                      error + QStringLiteral("; ") + leftAsTheyWere(out_.archivoB9, out_.archivoB10));
        };
        if (!b9.begin(&error) || !b10.begin(&error)) {
            notWritten();
            return out_;
        }
        for (core::FileReplacement* r : {&b9, &b10}) {
            if (!r->file().open(&error)) {
                notWritten();
                return out_;
            }
        }
        externas_ =
            DM_FuncionesMemory().transaccion_implica_Mem(menu.sEmpresa_Usuario, QStringLiteral("CARGAEXT"));
        DM_FuncionesMemory().Carga_Nemotecnicos_Mem(fp);
        const core::RecordValues header = generator::headerValues(company_.header, fp);

        escribiendo_ = QFileInfo(out_.archivoB9).fileName();
        write(b9HeaderLayout(), header, b9.file());
        descriptors(b9.file());
        externalDescriptors(b9.file());
        write(b9TrailerLayout(), generator::trailerValues(out_.descriptores + 2), b9.file());

        escribiendo_ = QFileInfo(out_.archivoB10).fileName();
        write(b10HeaderLayout(), header, b10.file());
        flows(b10.file());
        externalFlows(b10.file());
        write(b10TrailerLayout(), generator::trailerValues(out_.flujos + 2), b10.file());

        if (!sinGenerar_.isEmpty()) {
            progress_.finish();
            QStringList dichos;
            for (const QString& name : sinGenerar_)
                dichos << QStringLiteral("No se generó el archivo ") + name;
            ui_.error(kCaptionGeneracionB9B10, dichos.join(QLatin1Char('\n')) + QStringLiteral("; ") +
                                                   leftAsTheyWere(out_.archivoB9, out_.archivoB10));
            out_.fin = Fin::Fallido;
            lista_.clear();
            return out_;
        }
        // File B10 is written from B9's descriptors: both are published together or neither is.
        core::TransactionGuard guard(db);
        if (!core::FileReplacement::commitAll({&b9, &b10}, guard, &error)) {
            // Once committed, the new files are the rows' own: the next start puts them in place.
            if (guard.committed())
                ui_.error(kCaptionGeneracionB9B10, error);
            else
                notWritten();
            out_.fin = Fin::Fallido;
            progress_.finish();
            return out_;
        }
        progress_.finish();
        out_.fin = Fin::Terminado;
    } catch (const Cancelled&) {
        progress_.finish();
        ui_.error(kCaptionGeneracionB9B10, QStringLiteral("Generación cancelada: los archivos ") +
                                               QFileInfo(out_.archivoB9).fileName() + QStringLiteral(" y ") +
                                               QFileInfo(out_.archivoB10).fileName() +
                                               QStringLiteral(" no se modificaron"));
        out_.fin = Fin::Cancelado;
        lista_.clear();
        return out_;
    } catch (const core::DbError& e) {
        progress_.finish();
        errores_.Inserta_Errores(QStringLiteral("Base de Datos"), e.message());
        DM_Comun().ShowError(e);
        out_.fin = Fin::Fallido;
        lista_.clear();
        return out_;
    }
    if (!bCierre_) {
        for (const QString& path : {out_.archivoB9, out_.archivoB10})
            ui_.information(QStringLiteral("Generación de Archivo"), generator::fileCreatedMessage(path));
    }
    return out_;
}

}  // namespace

B9Outcome generaArchivosB9B10(const B9Inputs& in, bool bCierre, ErrorList& errores, TmpDescB9& lista,
                              core::Ui& ui, core::Progress& progress) {
    B9Outcome out = B9B10Run(in, bCierre, errores, lista, ui, progress).run();
    if (in.form.pasos)
        in.form.pasos->record(out.fin == B9Outcome::Fin::Terminado);
    // A run with error rows leaves the automatic run's flag down, as its error report needs.
    if (!errores.empty())
        DM_Global_Var().bCierre = false;
    return out;
}

}  // namespace circular1835
