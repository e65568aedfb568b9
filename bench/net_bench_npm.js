// Times the npm "amf" package's decoder on the file given, for net_bench's
// comparison. Prints one line: "npm-amf-decode <MB/s> <bytes>".
'use strict';
const fs = require('fs');
const path = require('path');

const [file, modules] = process.argv.slice(2);
const amf = require(path.join(modules, 'amf'));
const bytes = fs.readFileSync(file);

function run(seconds) {
    let rounds = 0;
    const start = process.hrtime.bigint();
    const end = start + BigInt(Math.round(seconds * 1e9));
    let now = start;
    while (now < end) {
        for (let i = 0; i < 10; ++i)
            amf.read(bytes, 0);
        rounds += 10;
        now = process.hrtime.bigint();
    }
    return (rounds * bytes.length) / (Number(now - start) / 1e9) / 1e6;
}

run(0.5); // let the JIT settle
console.log(`npm-amf-decode ${run(2).toFixed(2)} ${bytes.length}`);
