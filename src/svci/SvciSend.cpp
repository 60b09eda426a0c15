#include "svci/SvciSend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "core/AnsiTextFile.h"
#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/PasswordCrypto.h"
#include "session/startup/Startup.h"
#include "svci/SvciService.h"

namespace svci {

namespace {

QString parametro(const QString& nombre) {
    QString valor;
    DM_Comun().Busca_param_proceso(QStringLiteral("SUSESO"), nombre, valor);
    return valor;
}

// The SVCI password is kept encrypted under the installation's key, as the database login is.
QString svciPassword() {
    const QString cifrada = parametro(QStringLiteral("PASSWORD")).trimmed();
    if (cifrada.isEmpty())
        return {};
    const QString archivoClave = session::keyFileOf(DM_Variables_Menu().sArchivo_Ini);
    if (archivoClave.isEmpty()) {
        throw ServiceError(
            "La clave SVCI está cifrada y no se ha definido el archivo de clave ([Seguridad] ArchivoClave)");
    }
    session::PasswordKey key;
    try {
        session::PasswordKey::read(archivoClave, key);
        return session::decryptText(key, cifrada);
    } catch (const session::PasswordCryptoError& e) {
        throw ServiceError(("No se pudo descifrar la clave SVCI: " + e.text()).toStdString());
    }
}

// A file of the send that could not be written: what the user is told.
struct FileError {
    QString mensaje;
};

// The log's lines of one answer, on disk before the next document goes.
void logLines(QFile& log, const DataSet& set, const QString& tipoFondo, const QString& respuesta) {
    const QString lineas = set.entradaLog
                               ? set.entradaLog(tipoFondo, respuesta)
                               : QStringLiteral("TIPO FONDO  ") + tipoFondo + QStringLiteral(" \r\n") +
                                     respuesta + QStringLiteral(" \r\n \r\n");
    const QByteArray bytes = core::toWindows1252(lineas);
    if (log.write(bytes) != bytes.size() || !log.flush())
        throw FileError{QStringLiteral("No se pudo grabar el archivo ") + log.fileName() + QStringLiteral(": ") +
                        log.errorString()};
}

struct Documento {
    QString tipo;
    std::vector<DetailWriter> detalles;
};

QString nothingToSend(const SendInputs& in) {
    return QStringLiteral("No existen registros del ") + core::DateToStr(in.fecha) +
           (in.carteras.size() == 1 ? QStringLiteral(" para la cartera ")
                                    : QStringLiteral(" para las carteras ")) +
           in.carteras.join(QStringLiteral(", ")) + QStringLiteral(": no se generó ni envió ningún archivo");
}

}  // namespace

SendEnd sendDocuments(const DataSet& set, const SendInputs& in) {
    try {
        ServiceCall call;
        call.usuario = parametro(QStringLiteral("LOGIN"));
        call.clave = svciPassword();

        core::Params base;
        QString condicion = QStringLiteral(" a.FECHA_PROCESO = :Fecha_Proceso");
        base.append({QStringLiteral(":Fecha_Proceso"), core::ToIsoText(in.fecha)});
        QStringList tipos;
        if (set.porTipoFondo) {
            const core::InList carteras = core::makeInList(QStringLiteral("car"), in.carteras);
            condicion += QStringLiteral(" AND a.Cartera IN ") + carteras.sql;
            base << carteras.params;
            core::Query q(dmBaseDatos().Conexion_BaseDatos);
            q.prepare(QStringLiteral("SELECT a.TIPO_FONDO FROM %1 a WHERE%2 GROUP BY a.TIPO_FONDO")
                          .arg(set.tabla, condicion));
            q.bindAll(base);
            q.exec();
            while (q.next())
                tipos << q.asString(0).trimmed();
        } else {
            if (set.deLaEmpresa) {
                condicion += QStringLiteral(" AND a.Empresa = :Empresa");
                base.append({QStringLiteral(":Empresa"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()});
            }
            tipos << QString();  // one document, no fund type in its name
        }
        // Every document's rows are read before anything is written: a send by fund type without
        // rows says so and leaves the old log and files alone.
        std::vector<Documento> documentos;
        for (const QString& tipo : tipos) {
            DocumentRows filas{condicion, base};
            if (set.porTipoFondo) {
                filas.condicion += QStringLiteral(" AND a.TIPO_FONDO = :Tipo_Fondo");
                filas.params.append({QStringLiteral(":Tipo_Fondo"), tipo});
            }
            // A fund type whose rows a data set's own condition leaves out still gets its document,
            // with no rows; so does the single document: it tells the supervisor there is nothing new.
            documentos.push_back(Documento{tipo, set.detalles(filas)});
        }
        if (documentos.empty()) {
            core::ui().warning(in.caption, nothingToSend(in));
            return SendEnd::SinDatos;
        }

        const QString rutaLog = QDir(in.carpeta).filePath(set.archivoLog);
        if (QFileInfo::exists(rutaLog)) {
            if (!DM_Comun().DialogoBox(in.caption, QStringLiteral("El archivo : ") + set.archivoLog +
                                                       QStringLiteral(" ya existe.") + QLatin1Char('\n') +
                                                       QStringLiteral("¿Desea Reemplazarlo?"))) {
                return SendEnd::Detenido;
            }
            QFile::remove(rutaLog);
        }
        QFile log(rutaLog);
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            core::ui().warning(in.caption, QStringLiteral("No se Puede accesar el archivo") +
                                               QLatin1Char('\n') + rutaLog + QStringLiteral(": ") +
                                               log.errorString());
            return SendEnd::Fallido;
        }
        // The log is opened before anything goes, so that one that cannot be written stops the send
        // first; a send that ends before any answer is in it leaves no empty log behind.
        const auto sinRespuestas = qScopeGuard([&log] {
            if (log.isOpen() && log.size() == 0)
                log.remove();
        });

        Identificacion id;
        id.periodo = in.fecha;
        {
            core::Query q(dmBaseDatos().Conexion_BaseDatos);
            q.prepare(
                QStringLiteral("SELECT a.credencial, a.Razon_Social_Pat FROM YQ_SYS_IDENTIDAD a"
                               " WHERE a.codigo_identidad = :e"));
            q.bind(QStringLiteral(":e"), DM_Variables_Menu().sEmpresa_Usuario.trimmed());
            q.exec();
            if (q.next()) {
                id.rutInforma = q.asString(0).trimmed();
                id.nombre = q.asString(1).trimmed();
            }
        }
        call.rut = id.rutInforma;

        int enviados = 0;
        for (const Documento& doc : documentos) {
            // The server's date, then its time, name the document.
            const TDateTime dia = DM_Comun().fecha_hora_Servidor();
            const TDateTime hora = DM_Comun().fecha_hora_Servidor();
            const QString nombre =
                set.prefijo + doc.tipo + QStringLiteral("_") +
                core::ToQDate(in.fecha).toString(set.formatoPeriodo) + QStringLiteral("_") +
                core::ToQDate(dia).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T") +
                core::ToQDateTime(hora).time().toString(QStringLiteral("hh-mm-ss")) + QStringLiteral(".XML");
            const QString ruta = core::ui().saveFileName(in.caption, QDir(in.carpeta).filePath(nombre),
                                                         QStringLiteral("XML (*.XML)"));
            if (ruta.isEmpty())
                return SendEnd::Detenido;

            id.tipoFondo = doc.tipo;
            id.conTipoFondo = set.porTipoFondo;
            id.filas = static_cast<int>(doc.detalles.size());
            const QByteArray documento = buildDocument(id, [&](QXmlStreamWriter& w) {
                for (const DetailWriter& detalle : doc.detalles)
                    detalle(w);
            });
            // The copy is whole on disk before its document goes: one that cannot be written stops
            // the send.
            core::AnsiTextFile archivo(ruta);
            QString motivo;
            if (!archivo.open(&motivo))
                throw FileError{motivo};
            archivo.write(core::fromWindows1252(documento));  // back to the very same bytes
            if (!archivo.commit(&motivo))
                throw FileError{motivo};
            call.xml = QString::fromLatin1(documento);
            // A fresh binding per document, on the plain endpoint.
            const ServiceBinding servicio = getService(*set.servicio, false, QString(), nullptr, in.servidor);
            QString respuesta;
            {
                // The waiting window shows only while the call waits, never over the next save dialog
                // or a message.
                const auto fin = qScopeGuard([&] {
                    if (in.espera)
                        in.espera->finish();
                });
                if (in.espera) {
                    in.espera->start(QStringLiteral("Enviando ") + QFileInfo(ruta).fileName() +
                                         QStringLiteral(" al servidor SVCI ") + in.servidor,
                                     static_cast<int>(documentos.size()));
                    in.espera->setRecord(enviados);
                }
                respuesta = servicio.call(call, in.segundos, in.espera);
            }
            logLines(log, set, doc.tipo, respuesta);
            ++enviados;
        }
        log.close();
        if (set.mensajeConExclamacion) {
            core::ui().warning(in.caption, set.mensajeFinal);
        } else {
            core::ui().information(in.caption, set.mensajeFinal);
        }
        return SendEnd::Terminado;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    } catch (const FileError& e) {
        core::ui().error(in.caption, e.mensaje);
    } catch (const ServiceError& e) {
        if (e.tipo == ServiceFailure::Cancelada) {
            core::ui().warning(in.caption, QString::fromStdString(e.what()));
            return SendEnd::Detenido;
        }
        core::ui().error(in.caption, QString::fromStdString(e.what()));
    }
    return SendEnd::Fallido;
}

}  // namespace svci
