#pragma once
// Portfolios (YQ_FIN_CARTERAS).

#include <QString>

class TDM_Carteras {
  public:
    // The portfolio's row, of the company when one is given (else the first company that has the
    // code). Result false and the description a single blank when there is no row with a
    // description; the other texts are then left as they were.
    void Leer_Cartera(const QString& sEmpresa, const QString& sCartera, QString& sDescripcion,
                      QString& sIdentidadCli, QString& sMoneda_Cartera, QString& sProrrateo_Valores,
                      bool& Result);
    // The company that owns the portfolio, also kept in DM_Variables_Menu().sEmpresa_Cartera;
    // the company is left unchanged when the portfolio is unknown.
    void Empresa_Cartera(const QString& sCartera, QString& sEmpresa);
};

TDM_Carteras& DM_Carteras();
