<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>al principio</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>al final</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>en el medio</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>Estable.</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>En ascenso</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>En descenso</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>Poco cambio en conjunto</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1; mínimo %2, máximo %3.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a label and its value, read as one phrase</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Lightning within %1</source>
        <comment>%1 is a distance</comment>
        <translation>Rayos a menos de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>%n rayo · el más cercano a %1 · %2</numerusform>
            <numerusform>%n rayos · el más cercano a %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>Ha empezado a llover</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>Estación en silencio</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>Sin observaciones de %1 desde hace %2 min</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>La estación ha vuelto</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 vuelve a transmitir</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Batería de la estación baja</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Helada</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Calor</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>Índice de calor %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>No se puede escuchar en UDP 50222: %1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Abrir al iniciar sesión: %1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>EL TIEMPO DE TU LAN</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>Esperando la temperatura</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>Estación detectada. La primera observación completa suele llegar en menos de un minuto.</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>Escuchando a tu estación</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>El puerto UDP 50222 está ocupado</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>La detección es automática. Conecta este ordenador a la misma red local que el hub de tu estación y permite el tráfico UDP entrante en el puerto 50222 en cualquier cortafuegos.</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>Escuchando en UDP 50222 • Sin cuenta en la nube</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow reintenta cada 5 segundos • Sin cuenta en la nube</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>¿No ves tu estación?</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>Las redes Wi-Fi de invitados, las VPN, los cortafuegos y las VLAN distintas pueden bloquear las difusiones locales del hub. Asegúrate de que tu cortafuegos permite el tráfico UDP entrante en el puerto 50222 (por ejemplo, «sudo ufw allow 50222/udp»). La detección puede tardar hasta un minuto.</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>Buscando estaciones</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>Puerto 50222 ocupado · reintentando</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>Esperando una observación reciente</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>Conexión local</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>OBSOLETO / EN ESPERA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>EN DIRECTO</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>Observación %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>Temperatura no actualizada. Revisa el hub y la red.</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>Último paquete</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Estado del hub</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>Último paquete de cada tipo; sin archivo histórico.</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>Diagnóstico del dispositivo y el hub</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>Todos los datos recibidos</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Steady</source>
        <comment>pressure tendency</comment>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>Ascenso lento</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>En ascenso</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>Ascenso rápido</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Ascenso muy rápido</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>Descenso lento</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>En descenso</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>Descenso rápido</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Descenso muy rápido</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>Se acerca</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>Se aleja</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>Estable</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>VIENTO INSTANTÁNEO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>Sensación · índice de calor</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>Sensación · frío por viento</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>Sensación · temperatura del aire</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Presión al nivel del mar</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>disponible a las %1</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>Tendencia barométrica</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>Mínima de hoy</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>Máxima de hoy</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>Presión en la estación</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>Lluvia desde las %1</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>Rayos · última hora</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>Rayos · últimas 3 horas</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>Rayo más cercano · 3 horas</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Tormenta</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>Granizo</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>Lluvia + granizo</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>Punto de rocío (calculado)</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>AIRE</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>VIENTO · OBSERVACIÓN</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Racha</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>Intervalo de muestreo</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>Lluvia · minuto anterior</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Precipitación</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>Rayos · intervalo de envío</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>Distancia media de los rayos</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>La estación no emite totales diarios de lluvia; esta app no inventa un acumulado diario.</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>LLUVIA Y RAYOS</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>SOL Y LUZ</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>Índice UV</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Radiación solar</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Iluminancia</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>ESTACIÓN</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>Intervalo de envío</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>Dirección LAN del hub</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>Inicio de la lluvia</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>Rayo</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>Distancia del rayo</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>Energía del rayo</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>ÚLTIMOS EVENTOS · DESDE EL INICIO</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>Rayos a menos de</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>Rayos cerca</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>Empieza a llover</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>Estación en silencio o de vuelta</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Batería de la estación baja</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>Helada (32 °F o menos)</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>Helada (0 °C o menos)</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>Calor (índice de calor de 104 °F o más)</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>Calor (índice de calor de 40 °C o más)</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Horas de silencio desde</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Horas de silencio hasta</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>Durante las horas de silencio solo se avisa de rayos.</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Todas las estaciones</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>Si no, las alertas solo proceden de la estación elegida.</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>Decimales en la bandeja</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>Altitud de la estación</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>pies, ej. 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>metros, ej. 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>Sensación térmica en la bandeja</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Fahrenheit · °F</source>
        <translation>Fahrenheit · °F</translation>
    </message>
    <message>
        <source>Celsius · °C</source>
        <translation>Celsius · °C</translation>
    </message>
    <message>
        <source>Other units</source>
        <translation>Otras unidades</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>Imperiales (mph, in)</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>Métricas (m/s, mm)</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>Todas las lecturas se quedan en este ordenador. Sin cuenta, sin analíticas y sin peticiones a la nube. La temperatura se actualiza al ritmo de envío de tu estación; el viento instantáneo, con más frecuencia.</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>Estilo en la bandeja</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>Icono</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>Solo texto</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Abrir Skerrow</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Salir de Skerrow</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · Buscando estaciones locales</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Esperando datos recientes</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Tiempo en directo por LAN</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>Sensación %1 · Aire %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Sensación %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Temperatura de la estación %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · El puerto UDP 50222 está ocupado · reintento cada 5 segundos</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>Calma</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>Ventolina</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>Flojito</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>Flojo</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>Bonancible</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>Fresquito</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>Fresco</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>Frescachón</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>Temporal</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>Temporal fuerte</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>Temporal duro</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>Temporal muy duro</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>Temporal huracanado</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation>ENE</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation>SSE</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation>SSO</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>SO</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>OSO</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation>NNO</translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation>Nudos · kn</translation>
    </message>
    <message>
        <source>Beaufort · Bft</source>
        <translation>Beaufort · Bft</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>seconds</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>min</translation>
    </message>
</context>
</TS>
