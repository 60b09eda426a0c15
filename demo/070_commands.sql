-- Statements whose text differs by database kind, looked up by (Driver, Comando). The demo runs on
-- SQLITE; the rows of the other kinds show what an installation on them holds.
-- The server's clock, as ISO text in local time like every other date of this database.
INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando)
VALUES ('SQLITE', 'FECHAHORA', 'SELECT datetime(''now'', ''localtime'') AS Fecha_Servidor');
INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando)
VALUES ('MSSQL', 'FECHAHORA', 'SELECT GETDATE() AS Fecha_Servidor');
INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando)
VALUES ('ORACLE', 'FECHAHORA', 'SELECT SYSDATE AS Fecha_Servidor FROM DUAL');
