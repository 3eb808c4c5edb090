#!/usr/bin/env python3
"""A relay on 127.0.0.1 that passes every connection on to a port and counts them.

Usage: pocitadlo_spojeni.py TARGET_PORT COUNT_FILE. Prints "listening PORT" once ready; after
each accepted connection COUNT_FILE holds how many there were. A target that does not answer
closes the client's connection, as a stopped server would.
"""
import asyncio
import sys

CIEL = int(sys.argv[1])
POCET = sys.argv[2]
spojenia = 0


async def prepoj(citac, pisar):
    try:
        while data := await citac.read(65536):
            pisar.write(data)
            await pisar.drain()
    except (ConnectionError, asyncio.CancelledError):
        pass
    finally:
        pisar.close()


async def klient(citac, pisar):
    global spojenia
    spojenia += 1
    with open(POCET, "w") as f:
        f.write(f"{spojenia}\n")
    try:
        ciel_citac, ciel_pisar = await asyncio.open_connection("127.0.0.1", CIEL)
    except OSError:
        pisar.close()
        return
    await asyncio.gather(prepoj(citac, ciel_pisar), prepoj(ciel_citac, pisar))


async def hlavna():
    server = await asyncio.start_server(klient, "127.0.0.1", 0)
    with open(POCET, "w") as f:
        f.write("0\n")
    print("listening", server.sockets[0].getsockname()[1], flush=True)
    async with server:
        await server.serve_forever()


asyncio.run(hlavna())
