<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>no início</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>no fim</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>no meio</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>Estável.</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>Subindo</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>Caindo</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>Pouca variação no geral</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1; mínima %2, máxima %3.</translation>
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
        <translation>Raios a menos de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>%n raio · mais próximo a %1 · %2</numerusform>
            <numerusform>%n raios · mais próximo a %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>Começou a chover</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>Estação em silêncio</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>Sem observação de %1 há %2 min</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>Estação de volta</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 voltou a transmitir</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Bateria da estação fraca</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Geada</translation>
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
        <translation>Não é possível escutar em UDP 50222: %1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Abrir ao iniciar sessão: %1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>O TEMPO DA SUA LAN</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estação</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>Aguardando temperatura</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>Estação encontrada. A primeira observação completa costuma chegar em até um minuto.</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>Escutando sua estação</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>A porta UDP 50222 está ocupada</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>A descoberta é automática. Conecte este computador à mesma rede local do hub da sua estação e libere UDP de entrada na porta 50222 em qualquer firewall.</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>Escutando em UDP 50222 • Sem login na nuvem</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>O Skerrow tenta de novo a cada 5 segundos • Sem login na nuvem</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>Não encontrou sua estação?</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>Wi-Fi de convidados, VPNs, firewalls e VLANs diferentes podem bloquear as transmissões locais do hub. Verifique se o firewall libera UDP de entrada na porta 50222 (por exemplo, “sudo ufw allow 50222/udp”). A descoberta pode levar até um minuto.</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>Procurando estações</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>Porta 50222 ocupada · tentando de novo</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>Aguardando observação recente</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>Conexão local</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>DESATUALIZADO / AGUARDANDO</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>AO VIVO</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>Observação %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>Temperatura desatualizada. Verifique o hub e a rede.</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>Último pacote</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Status do hub</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>Último pacote de cada tipo; sem arquivo histórico.</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>Diagnóstico do dispositivo e do hub</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>Todos os dados recebidos</translation>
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
        <translation>Estável</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>Subindo devagar</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>Subindo</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>Subindo rápido</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Subindo muito rápido</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>Caindo devagar</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>Caindo</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>Caindo rápido</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>Caindo muito rápido</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>Aproximando-se</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>Afastando-se</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>Estável</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>VENTO INSTANTÂNEO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>Sensação · índice de calor</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>Sensação · resfriamento do vento</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>Sensação · temperatura do ar</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Pressão ao nível do mar</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>coletando, pronta às %1</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>Tendência da pressão</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>Mínima de hoje</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>Máxima de hoje</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>Pressão na estação</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>Chuva desde as %1</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>Raios · última hora</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>Raios · últimas 3 horas</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>Raio mais próximo · 3 horas</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Tempestade</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>Chuva</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>Granizo</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>Chuva + granizo</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidade</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>Ponto de orvalho (calculado)</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>AR</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>VENTO · OBSERVAÇÃO</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>Média</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Rajada</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>Intervalo de amostragem</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>Chuva · minuto anterior</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Precipitação</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>Raios · intervalo de envio</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>Distância média dos raios</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>A estação não transmite totais diários de chuva; este app não inventa um acumulado diário.</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>CHUVA E RAIOS</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>SOL E LUZ</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>Índice UV</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Radiação solar</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Iluminância</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>ESTAÇÃO</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>Intervalo de envio</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>Endereço LAN do hub</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>Início da chuva</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>Raio</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>Distância do raio</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>Energia do raio</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>ÚLTIMOS EVENTOS · DESDE A ABERTURA</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>Raios a menos de</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>Raios por perto</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>Início da chuva</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>Estação em silêncio ou de volta</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Bateria da estação fraca</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>Geada (32 °F ou menos)</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>Geada (0 °C ou menos)</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>Calor (índice de calor de 104 °F ou mais)</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>Calor (índice de calor de 40 °C ou mais)</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Horário silencioso de</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Horário silencioso até</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>No horário silencioso, só raios são avisados.</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Todas as estações</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>Senão, só os alertas da estação selecionada.</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>Decimais na bandeja</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>Chuva</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>Distância</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>Altitude da estação</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>pés, ex. 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>metros, ex. 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>Sensação térmica na bandeja</translation>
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
        <translation>Outras unidades</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>Imperiais (mph, in)</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>Métricas (m/s, mm)</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao iniciar sessão</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>Todas as leituras ficam neste computador. Sem conta, sem análises e sem solicitações à nuvem. A temperatura é atualizada no intervalo de envio da sua estação; o vento instantâneo, com mais frequência.</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>Estilo na bandeja</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>Selo</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>Só texto</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Abrir o Skerrow</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Sair do Skerrow</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · Procurando estações locais</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Aguardando dados recentes</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Tempo ao vivo pela LAN</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>Sensação %1 · Ar %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Sensação %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Temperatura da estação %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · Porta UDP 50222 ocupada · nova tentativa a cada 5 segundos</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>Calmaria</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>Bafagem</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>Aragem</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>Fraco</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>Moderado</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>Fresco</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>Muito fresco</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>Muito forte</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>Duro</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>Muito duro</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>Tempestuoso</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>Furacão</translation>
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
        <translation>L</translation>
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
        <translation>Nós · kn</translation>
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
