-- The server's clock, as ISO text in local time like every other date of this database.
INSERT INTO YQ_SYS_COMANDOS (Driver, Comando, Texto_Comando)
VALUES ('SQLITE', 'FECHAHORA', 'SELECT datetime(''now'', ''localtime'') AS Fecha_Servidor');
