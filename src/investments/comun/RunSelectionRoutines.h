#pragma once
// The companies and portfolios a user chose for the current run (YQ_SYS_PARAM_EMPRESA under the
// run id) and the process parameters that hold several values, given to the callers' own SQL as
// the text of an IN list: "(' '" then ",'value'" per row in the query's order, then ")". The list
// always holds the blank entry, so an empty selection still gives a valid (' '). Values go in
// through the quoting helper of the database layer.
//
// Database errors are not caught. Implemented in RunSelectionRoutines.cpp.

#include <QString>
#include <QStringList>

class RunSelectionRoutines {
  public:
    // The run's companies that exist as identities and are not classification codes, ordered.
    // fPid is not read: every caller passes the current run id, which is what is used.
    QString String_Empresas(double fPid);
    // The run's portfolios that exist in the portfolio master, ordered; fPid as above.
    QString String_Carteras(double fPid);
    // The same portfolios as values, for a statement that binds them.
    QStringList Carteras();
    // The distinct values of the parameter under the current run id written as a whole number.
    QString String_Seleccion(const QString& sParametro);
    // The distinct values of the parameter under the given process.
    QString String_Seleccion(const QString& sProceso, const QString& sParametro);

    // Replaces the parameter's rows under sCod_Proceso (a run id as text) with one row per
    // company selected under that run id, all or nothing. A non-numeric sCod_Proceso throws
    // DbError before anything is deleted.
    void Graba_Empresas_param_proceso(const QString& sCod_Proceso, const QString& sParametro);

    // The portfolio of the first row selected for the company under fPid; empty when none.
    QString Determina_Cartera_Pid(const QString& sEmpresa_Usuario, double fPid);
};
