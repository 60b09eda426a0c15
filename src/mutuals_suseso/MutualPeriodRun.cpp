#include "mutuals_suseso/MutualPeriodRun.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mutuals_suseso/MutualTableRows.h"
#include "valuation/entry/Valoriza_General.h"

namespace mutuals_suseso {

namespace {

class Cuadro1 : public mutual_runs::PeriodRun {
  public:
    using mutual_runs::PeriodRun::PeriodRun;
    mutual_runs::MutualRunOutcome run() override { return replaceWith(&Cuadro1::rowsOf); }

  protected:
    std::vector<mutual_runs::MutualPosition> select() override {
        const QString fecha = QStringLiteral(":Fecha_Final");
        const QString comunes =
            QStringLiteral(" AND a.Fecha_Operacion BETWEEN :Fecha_Inicial AND :Fecha_Final") +
            mutual_runs::implies(QStringLiteral("COMPRA")) +
            mutual_runs::implies(QStringLiteral("PACTO"), false) +
            QStringLiteral(" AND a.Cartera = :Cartera");
        const QStringList partes = {
            mutual_runs::positionBranch(mutual_runs::PositionSource::Serie, QStringLiteral("'N'"),
                                        QStringLiteral("a"), fecha) +
                comunes + QStringLiteral(" AND (c.Emision_Implicita IS NULL OR c.Emision_Implicita <> 'S')"),
            mutual_runs::positionBranch(mutual_runs::PositionSource::Item, QStringLiteral("'N'"),
                                        QStringLiteral("a"), fecha) +
                comunes,
            mutual_runs::positionBranch(mutual_runs::PositionSource::Serie,
                                        QStringLiteral("c.Emision_Implicita"), QStringLiteral("a"), fecha) +
                comunes + QStringLiteral(" AND c.Emision_Implicita = 'S'"),
        };
        return mutual_runs::selectPositions(partes.join(QStringLiteral(" UNION ")), params());
    }

    void rowsOf(const mutual_runs::MutualPosition& p, std::vector<Cuadro1Row>& filas) {
        DM_ComunInversiones().Valida_Descriptor_Flujos_Cargados(
            in_, val_, p.nemotecnico, p.emisor, p.instrumento, p.serie, p.tipoInstrum, p.transaccion);
        mutual_runs::fillValuationInput(p, p.fechaOperacion, in_);
        in_.Valoriza_Par_Pte = QStringLiteral("PAR");
        val_.Nominales = p.valorNominal;
        if (!valorizar())
            return;
        in_.Descriptor_Cargado = QStringLiteral("SI");
        in_.Tabla_Desarr_Cargada = QStringLiteral("SI");
        Cuadro1Row r;
        r.EMPRESA = p.empresa;
        r.TRANSACCION = p.transaccion;
        r.CARTERA = p.cartera;
        r.FOLIO_INTERNO = p.folio;
        r.ITEM_OMD = p.item;
        r.FECHA_INICIAL = pin_.fechaInicial;
        r.FECHA_FINAL = pin_.fechaFinal;
        r.Nemotecnico = in_.Nemotecnico;
        r.PLAZO = mutual_runs::plazo(p.fechaVencimiento, p.fechaOperacion);
        r.NUMERO_UNIDADES = DM_FuncionesMemory().Redondeo_moneda_Mem(
            p.monedaInstrum, pin_.fechaFinal, mutual_runs::unidades(p, val_, p.valorNominal));
        r.VALOR_INVERTIDO_UM = p.valorInvertidoUM;
        r.VALOR_INVERTIDO_MC = p.valorInvertidoMC;
        r.VALOR_PAR_UM = val_.Valor_Par_UM;
        r.VALOR_PAR_MC = val_.Valor_Par_MC;
        r.VALOR_CONTABLE_UM = p.valorInvertidoUM;
        r.VALOR_MERCADO_UM = valorMercadoUmText(p.valorInvertidoUM);
        r.VALOR_CONTABLE_MC = p.valorInvertidoMC;
        r.VALOR_MERCADO_MC = p.valorInvertidoMC;
        filas.push_back(r);
    }
};

class Cuadro2 : public mutual_runs::PeriodRun {
  public:
    using mutual_runs::PeriodRun::PeriodRun;
    mutual_runs::MutualRunOutcome run() override { return replaceWith(&Cuadro2::rowsOf); }

  protected:
    std::vector<mutual_runs::MutualPosition> select() override {
        const QString fecha = QStringLiteral(":Fecha_Final");
        const QString serieN =
            mutual_runs::positionBranch(mutual_runs::PositionSource::Serie, QStringLiteral("'N'"),
                                        QStringLiteral("b"), fecha) +
            QStringLiteral(" AND (c.Emision_Implicita IS NULL OR c.Emision_Implicita <> 'S')");
        const QString item = mutual_runs::positionBranch(mutual_runs::PositionSource::Item,
                                                         QStringLiteral("'N'"), QStringLiteral("b"), fecha);
        const QString serieC =
            mutual_runs::positionBranch(mutual_runs::PositionSource::Serie,
                                        QStringLiteral("c.Emision_Implicita"), QStringLiteral("b"), fecha) +
            QStringLiteral(" AND c.Emision_Implicita = 'S'");
        const QString comunes = mutual_runs::implies(QStringLiteral("PACTO"), false) +
                                QStringLiteral(" AND b.Cartera = :Cartera");
        const QString tenidas = mutual_runs::implies(QStringLiteral("COMPRA")) +
                                QStringLiteral(" AND a.Fecha_Operacion <= :Fecha_Final");
        const QString ventas =
            mutual_runs::implies(QStringLiteral("VENTA")) +
            QStringLiteral(" AND a.Fecha_Operacion BETWEEN :Fecha_Inicial AND :Fecha_Final");
        const QStringList partes = {
            serieN + comunes + tenidas + QStringLiteral(" AND c.Fecha_Vencimiento >= :Fecha_Inicial"),
            item + comunes + tenidas + QStringLiteral(" AND b.Fecha_Vencimiento >= :Fecha_Inicial"),
            serieC + comunes + tenidas + QStringLiteral(" AND c.Fecha_Vencimiento >= :Fecha_Inicial"),
            serieN + comunes + ventas,
            serieC + comunes + ventas,
            item + comunes + ventas,
        };
        return mutual_runs::selectPositions(
            partes.join(QStringLiteral(" UNION ")) +
                QStringLiteral(" ORDER BY Emisor, Instrumento, Serie, Nemotecnico"),
            params());
    }

    // The nominal of the purchase item not sold on or before the day.
    double heldOn(const mutual_runs::MutualPosition& p, TDateTime dia) {
        double vendidos = 0, reales = 0, delDia = 0;
        DM_FuncionesMemory().Determina_Nominales_Vendidos_Mem(dia, dia, dia, p.empresa, p.transaccion,
                                                              p.folio, p.item, vendidos, reales, delDia);
        return std::fabs(p.valorNominal - vendidos);
    }

    Cuadro2Row baseRow(const mutual_runs::MutualPosition& p) const {
        Cuadro2Row r;
        r.Empresa = p.empresa;
        r.Transaccion = p.transaccion;
        r.Cartera = p.cartera;
        r.Folio_interno = p.folio;
        r.Item_OMD = p.item;
        r.Fecha_Inicial = pin_.fechaInicial;
        r.Fecha_Final = pin_.fechaFinal;
        r.Fecha_Vencimiento = p.fechaVencimiento;
        r.Plazo = mutual_runs::plazo(p.fechaVencimiento, p.fechaOperacion);
        r.Sorteo = QStringLiteral("N");
        return r;
    }

    void rowsOf(const mutual_runs::MutualPosition& p, std::vector<Cuadro2Row>& filas) {
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        const bool compra = mem.transaccion_implica_Mem(p.transaccion, QStringLiteral("COMPRA"));
        const double nominal = compra ? heldOn(p, pin_.fechaInicial) : std::fabs(p.valorNominal);
        if (mutual_runs::fiveDecimals(nominal) <= 0)
            return;
        if (compra && p.tipoInstrum == QLatin1String("U") && p.fechaVencimiento >= pin_.fechaInicial &&
            p.fechaVencimiento <= pin_.fechaFinal) {
            maturity(p, nominal, filas);
        } else if (compra) {
            coupons(p, filas);
        } else if (mem.transaccion_implica_Mem(p.transaccion, QStringLiteral("VENTA"))) {
            sale(p, filas);
        }
    }

    // An instrument without descriptor maturing in the period, valued at par at its maturity.
    void maturity(const mutual_runs::MutualPosition& p, double nominal, std::vector<Cuadro2Row>& filas) {
        mutual_runs::fillValuationInput(p, p.fechaVencimiento, in_);
        in_.Descriptor_Cargado = QStringLiteral("NO");
        in_.Tabla_Desarr_Cargada = QStringLiteral("NO");
        in_.Con_Cupon = true;
        in_.Valoriza_Par_Pte = QStringLiteral("PAR");
        val_.Nominales = nominal;
        if (!valorizar())
            return;
        Cuadro2Row r = baseRow(p);
        r.Nemotecnico = in_.Nemotecnico;
        r.Rescate = QStringLiteral("R");
        r.Valor_Invertido_UM = val_.Valor_Par_UM;
        r.Valor_Invertido_MC = val_.Valor_Par_MC;
        r.Numero_Unidades = val_.Valor_Par_UM;
        r.Fecha_Movimiento = p.fechaVencimiento;
        filas.push_back(r);
    }

    // The coupons a held instrument paid in the period, on the nominal held the day before each.
    void coupons(const mutual_runs::MutualPosition& p, std::vector<Cuadro2Row>& filas) {
        QString modulo, mensaje;
        bool ok = false;
        TReg_descriptor descriptor;
        Valoriza_General::Carga_RegDes(p.tipoInstrum, p.nemotecnico, p.emisor, p.instrumento, p.serie,
                                       p.monedaInstrum, p.tasaEmision, descriptor, modulo, mensaje, ok);
        if (!ok) {
            error(modulo, mensaje);
            return;
        }
        TRegistro_Fechas fechas;
        fechas.Fecha_Emision = p.fechaEmision;
        fechas.Fecha_Vencimiento = p.fechaVencimiento;
        fechas.Fecha_Calculo = std::min(pin_.fechaFinal, p.fechaVencimiento);
        fechas.Fecha_Compra = p.fechaOperacion;
        fechas.Fecha_Pago = p.fechaPago;
        TDateTime vencimiento = p.fechaVencimiento;
        TArray_Mem_Desarr tabla;
        QString metodo;
        const TRegFormulaPAR formula;
        Valoriza_General::Carga_TabDesarr(p.tipoInstrum, p.emisor, p.instrumento, p.serie, p.nemotecnico,
                                          p.tipoNominales, p.valorNominal, p.tasaEmision, p.fechaEmision,
                                          vencimiento, fechas.Fecha_Calculo, p.tasaBasePar, true, tabla,
                                          descriptor, fechas, metodo, formula, modulo, mensaje, ok);
        if (!ok) {
            error(modulo, mensaje);
            return;
        }
        QString nemotecnico = p.nemotecnico;
        for (size_t i = 1; i < tabla.size() && tabla[i].Nro_Cupon != 0; ++i) {
            const TRegArrayMemDesarr& cupon = tabla[i];
            const TDateTime dia = cupon.Fecha_Vcto;
            if (dia < pin_.fechaInicial || dia > pin_.fechaFinal || cupon.Cupon_Cortado ||
                dia < p.fechaOperacion)
                continue;
            const double tenido = heldOn(p, dia - 1);
            if (tenido == 0)
                continue;
            const double base = descriptor.BASE_CONVERSION;
            const double monto = cupon.Interes * tenido / base + cupon.Amortizacion * tenido / base;
            double convertido = 0;
            DM_Leer_Valor_Cambio().conversion_unidad_mon(p.monedaInstrum, p.monedaOperacion,
                                                         QStringLiteral("BC"), dia, monto, convertido, modulo,
                                                         mensaje, ok);
            if (!ok) {
                error(modulo, mensaje);
                continue;
            }
            DM_ComunInversiones().Cambia_Nemotecnico(tabla, dia, p.fechaEmision, false, descriptor,
                                                     nemotecnico, modulo, mensaje, ok);
            Cuadro2Row r = baseRow(p);
            r.Nemotecnico = nemotecnico;
            r.Fecha_Vencimiento = vencimiento;
            r.Plazo = mutual_runs::plazo(vencimiento, p.fechaOperacion);
            r.Rescate = QStringLiteral("R");
            r.Valor_Invertido_UM = monto;
            r.Valor_Invertido_MC = convertido;
            r.Numero_Unidades = monto;
            r.Fecha_Movimiento = dia;
            filas.push_back(r);
        }
    }

    // A sale, valued on its date at the rate of the position it sells.
    void sale(const mutual_runs::MutualPosition& p, std::vector<Cuadro2Row>& filas) {
        mutual_runs::fillValuationInput(p, p.fechaOperacion, in_);
        in_.Descriptor_Cargado = QStringLiteral("NO");
        in_.Tabla_Desarr_Cargada = QStringLiteral("NO");
        in_.Con_Cupon = true;
        in_.Valoriza_Par_Pte = QStringLiteral("AMBOS");
        val_.TasaCalculo = p.tasaMercadoRel;
        val_.Nominales = p.valorNominal;
        if (!valorizar())
            return;
        Cuadro2Row r = baseRow(p);
        r.Nemotecnico = in_.Nemotecnico;
        r.Valor_Invertido_UM = p.valorInvertidoUM;
        r.Valor_Invertido_MC = p.valorInvertidoMC;
        r.Valor_Contable_UM = p.valorInvertidoUM;
        r.Valor_Contable_MC = p.valorInvertidoMC;
        r.Utilidad_Perdida = p.valorInvertidoMC - val_.ValorInvertidoMC;
        r.Numero_Unidades = mutual_runs::unidades(p, val_, p.valorNominal);
        r.Valor_Par_UM = val_.Valor_Par_UM;
        r.Valor_Par_MC = val_.Valor_Par_MC;
        r.Valor_Mercado_UM = val_.ValorInvertidoUM;
        r.Valor_Mercado_MC = val_.ValorInvertidoMC;
        r.Fecha_Movimiento = p.fechaOperacion;
        if (p.tasaMercado == val_.RegDes.TASA_EFECTIVA)
            r.Sorteo = QStringLiteral("S");
        if (p.motivo == QLatin1String("SORTEOS")) {
            r.Rescate = tasaSorteo(p.tasaEmision);
            r.Sorteo = QStringLiteral("S");
        }
        filas.push_back(r);
    }
};

}  // namespace

QString tasaSorteo(double tasaEmision) {
    QLocale regional;
    regional.setNumberOptions(QLocale::OmitGroupSeparator);
    return regional.toString(tasaEmision, 'f', 2);
}

QString valorMercadoUmText(double valor) {
    const QString conDecimales = QString::number(valor, 'f', 2);
    return conDecimales.size() <= 10 ? conDecimales : QString::number(std::round(valor), 'f', 0);
}

mutual_runs::MutualRunOutcome runCuadro1(const QString& caption, const mutual_runs::MutualPeriodInputs& in,
                                         mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return Cuadro1(caption, in, errores, progress).run();
}

mutual_runs::MutualRunOutcome runCuadro2(const QString& caption, const mutual_runs::MutualPeriodInputs& in,
                                         mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return Cuadro2(caption, in, errores, progress).run();
}

}  // namespace mutuals_suseso
