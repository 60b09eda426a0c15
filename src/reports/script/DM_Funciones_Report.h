#pragma once
// The figures report scripts compute here rather than through another subsystem: the value of a
// portfolio under a node of the distribution classification, the treasury comparison with TQW,
// the housing count of a portfolio and the totals of an equity-sale ticket line. No state: each
// call builds its own statement. Database errors reach the caller.

#include <QString>

#include "core/DateTime.h"

class Tfrm_funciones_report {
  public:
    // Sample entries of the script functions.
    bool MyFunc(const QString& s, int i);
    void MyProc(const QString& s);

    // Present value at the market rate (rg_tipotasa 0), at the purchase rate (1) or par value (any
    // other) of the stock under the node fnodo_instrum of "DISTCAR". chk_cartera takes the run's
    // selection under pid fAplicacion instead of scartera; chk_instrumento keeps the instruments
    // of the process parameter "DIST_INST" of that run.
    double valor_pte_grafico(const QString& scartera, TDateTime dfecha, double fnodo_instrum, double rg_tipotasa,
                             bool chk_cartera, bool chk_instrumento, int fAplicacion);
    // The same figure, for the graph by issuer.
    double valor_pte_grafico_emisor(const QString& scartera, TDateTime dfecha, double fnodo_instrum,
                                    double rg_tipotasa, bool chk_cartera, bool chk_instrumento, int fAplicacion);

    // Totals of the user's company's treasury movements up to (before) the opening.
    void aperturaComparativoXJV_TQW(TDateTime fecha_inicio, TDateTime fecha_Analisis, double& valor_xjv,
                                    double& valor_tqw);
    // Totals up to and including the analysis date.
    void cierreComparativoXJV_TQW(TDateTime fecha_Analisis, double& valor_xjv, double& valor_tqw);

    // Housing positions of the portfolio valued at the date with an appraisal valid then; at least
    // 1, as the figure divides.
    void Total_viviendas_cartera(TDateTime fecha_proceso, const QString& cartera, double& iTot_Cartera);

    // A line of an equity-sale ticket: amounts in the operation's currency, divided by the
    // estimated rate when the company settles in a single currency ("MONDETUNIC") other than the
    // instrument's conversion unit; the display mask has the instrument currency's decimals.
    void com_imp_boleta_venta_rv(const QString& smoneda_Instrum, const QString& sMoneda_Operacion,
                                 TDateTime dFecha_Operacion, double fValor_Pactado_MC, double fComision_MC,
                                 double fImpuesto_MC, double fTasa_Estimada, double& fTotal_Valor_Pactado_MC,
                                 double& fTotal_Valor_Pactado, double& fTotal_Comisiones, double& fTotal_Impuestos,
                                 QString& sMask_Moneda_Instrum);
};

Tfrm_funciones_report& frm_funciones_report();
