// Connects the official SignalR JavaScript client to the devserver's hub, waits for a
// "ReceiveTripUpdate" from the server and answers with a "SendDriverLocation" invocation.
// Usage: node signalr-conformance.js <origin> [WebSockets|LongPolling]
const signalR = require('@microsoft/signalr');

const origin = process.argv[2];
const transport = signalR.HttpTransportType[process.argv[3] || 'WebSockets'];

const connection = new signalR.HubConnectionBuilder()
  .withUrl(`${origin}/tripHub`, { accessTokenFactory: () => 'conformance-token', transport })
  .configureLogging(signalR.LogLevel.Warning)
  .build();

const timeout = setTimeout(() => {
  console.error('TIMEOUT');
  process.exit(3);
}, 20000);

connection.on('ReceiveTripUpdate', async (update) => {
  console.log(`RECEIVED ${JSON.stringify(update)}`);
  try {
    await connection.invoke('SendDriverLocation', {
      Latitude: 24.7136,
      Longitude: 46.6753,
      TripId: update.TripId,
    });
    console.log('COMPLETED');
    await connection.stop();
    clearTimeout(timeout);
    process.exit(0);
  } catch (error) {
    console.error(`INVOKE FAILED ${error}`);
    process.exit(2);
  }
});

connection
  .start()
  .then(() => console.log('CONNECTED'))
  .catch((error) => {
    console.error(`START FAILED ${error}`);
    process.exit(1);
  });
